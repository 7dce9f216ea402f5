#pragma once

#include "battlefield/GRIVCellObject.h"

namespace orv {

// On every snow cell object.
class GRIVSnow : public GRIVCellObject {};

}  // namespace orv
