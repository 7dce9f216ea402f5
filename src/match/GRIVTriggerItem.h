#pragma once

#include <map>
#include <string>

#include "match/GRIVActionItemType.h"
#include "platform/core/Component.h"

namespace orv {

// A power-up pick-up: when the player's tank drives onto it, the player scores 500, the power-up counts as
// taken, and its effect (named by the pick-up's tag) starts.
class GRIVTriggerItem : public Component {
 public:
  bool _isEat = false;
  static const std::map<std::string, GRIVActionItemType, std::less<>>& _DicItem();
  // The kind a tag names; NONE for any other tag.
  static GRIVActionItemType KindOfTag(std::string_view tag);

  static constexpr int kPoints = 500;

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace orv
