#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace orv {

// The map icons of the selection screen, numbered 0 to 384 as its map buttons use them.
class GRIVListIconSelectMap : public Component {
 public:
  static constexpr int kIconCount = 385;

  // Set when the scene is built.
  std::vector<Sprite> ListIconSelectMap;
};

}  // namespace orv
