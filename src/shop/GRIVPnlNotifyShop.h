#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The shop's notice: not enough gold, or lives already full.
class GRIVPnlNotifyShop : public Component {
 public:
  static constexpr const char* kNotEnoughGold = "You don't have enough gold!";
  static constexpr const char* kLifeFull = "Life is full";

  Ref<Text> _talkSomthing;

  void TalkDefault();
  void TalkLife();
};

}  // namespace orv
