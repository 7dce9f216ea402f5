#pragma once

#include "platform/core/Template.h"

namespace orv {

// The cell objects of the battlefield: every brick piece, steel, water and snow cell gets its own copy, whose
// trigger collider, tag and components the bullets and the snow test talk to. The tile grid draws the cells
// and blocks tanks; these draw nothing.
struct CellObjects {
  static Template Brick();
  static Template Steel();
  static Template Water();
  static Template Snow();
};

}  // namespace orv
