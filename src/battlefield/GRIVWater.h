#pragma once

#include "battlefield/GRIVCellObject.h"

namespace orv {

// On every water cell object.
class GRIVWater : public GRIVCellObject {};

}  // namespace orv
