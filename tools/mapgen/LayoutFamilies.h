#pragma once

#include <string_view>
#include <vector>

#include "MapRandom.h"
#include "MapSketch.h"
#include "MapStyle.h"

namespace orv::mapgen {

// A layout family draws the structure of a campaign map (walls, rooms, rivers, ...) in its own motif; the
// random numbers pick its sizes and variants, the style its materials and lane widths. The pen mirrors every
// stroke, so a family draws the left half and the centre.
struct LayoutFamily {
  std::string_view name;
  void (*draw)(MapSketch& sketch, MapRandom& random, const MapStyle& style);
};

const std::vector<LayoutFamily>& LayoutFamilies();

}  // namespace orv::mapgen
