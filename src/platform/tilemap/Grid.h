#pragma once

#include "platform/core/Component.h"

namespace orv {

// The object that holds tile layers (Tilemap children) and gives them their cell size; the layers' own
// transforms place their cells.
class Grid : public Component {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }

 private:
  Vec2 cellSize_{1, 1};
};

}  // namespace orv
