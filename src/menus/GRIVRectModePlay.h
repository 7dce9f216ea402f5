#pragma once

#include "menus/GRIVRectBase.h"

namespace orv {

// The vertical list of the play modes (campaign, picture maps, own maps): shows the row of the mode played
// last, then makes the campaign the mode of the next start.
class GRIVRectModePlay : public GRIVRectBase {
 public:
  float _sizeChild = 250;

  void LoadScrollViewToMap(int mode);

 protected:
  void _UpdateRect() override;
};

}  // namespace orv
