#pragma once

#include "match/GRIVCreateItem.h"

namespace orv {

// The same bookkeeping for gold coins.
class GRIVCreateGold : public GRIVCreateItem {};

}  // namespace orv
