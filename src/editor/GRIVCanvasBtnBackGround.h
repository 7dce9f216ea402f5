#pragma once

#include "combat/TankPictureEnums.h"
#include "editor/GRIVCanvasBtnBase.h"

namespace orv {

// A background theme button of the editor; a theme shows its lock until it is bought.
class GRIVCanvasBtnBackGround : public GRIVCanvasBtnBase {
 public:
  BG_TANK _bgTank{};
};

}  // namespace orv
