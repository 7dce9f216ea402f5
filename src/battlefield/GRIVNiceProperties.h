#pragma once

#include "battlefield/GRIVContructionProperties.h"

namespace orv {

// A picture-map record: the layers only.
class GRIVNiceProperties : public GRIVContructionProperties {};

}  // namespace orv
