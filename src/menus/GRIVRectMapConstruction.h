#pragma once

#include "menus/GRIVRectMapNice.h"

namespace orv {

// The own-map list's first position: the best-rated saved map in the middle.
class GRIVRectMapConstruction : public GRIVRectMapNice {
 protected:
  std::vector<int> _Stars() const override;
};

}  // namespace orv
