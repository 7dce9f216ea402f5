#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace orv {

class TileSet;

// Runs a tile kind's picture through frames on game time (the water's shimmer). The kind is shared by every
// cell that uses it, so one component animates them all.
class TileKindAnimation : public Component {
 public:
  std::shared_ptr<TileSet> tiles;
  std::uint32_t value = 0;          // the animated kind's tile value
  std::vector<std::string> frames;  // sprite names
  float fps = 4;

 protected:
  void Update() override;
};

}  // namespace orv
