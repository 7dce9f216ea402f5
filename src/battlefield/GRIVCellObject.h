#pragma once

#include "platform/core/Component.h"

namespace orv {

// Base of the components of cell objects (brick, steel, water, forest, snow): how many hits the cell takes.
class GRIVCellObject : public Component {
 public:
  int Durability() const { return _durability; }
  void SetDurability(int durability) { _durability = durability; }

 private:
  int _durability = 1;
};

}  // namespace orv
