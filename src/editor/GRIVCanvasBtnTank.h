#pragma once

#include "combat/TankPictureEnums.h"
#include "editor/GRIVCanvasBtnBase.h"

namespace orv {

// A tank skin button of the editor; the laser skin shows its lock until it is bought.
class GRIVCanvasBtnTank : public GRIVCanvasBtnBase {
 public:
  SKIN_TANK _SkinTank{};
};

}  // namespace orv
