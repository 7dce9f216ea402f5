#pragma once

#include "battlefield/GRIVCellObject.h"

namespace orv {

// On every forest cell object.
class GRIVForest : public GRIVCellObject {};

}  // namespace orv
