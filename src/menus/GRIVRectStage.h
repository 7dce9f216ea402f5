#pragma once

#include "menus/GRIVRectBase.h"

namespace orv {

// The stage strip's first position: the last open stage in the middle.
class GRIVRectStage : public GRIVRectBase {
 public:
  float cellSize = 250;

 protected:
  void _UpdateRect() override;
};

}  // namespace orv
