#pragma once

#include "battlefield/GRIVClassicProperties.h"
#include "platform/core/Template.h"

namespace orv::mapgen {

// The stage template of a map record, as the authoring writer LoadTileAndSave takes it: an object whose
// children are the six tile layers, named and sized as the battlefield's, then, on a campaign map with
// fortresses, the markers "ForterssOne" and "ForterssTwo" at the fortresses' world positions.
Template MapStageOf(const GRIVClassicProperties& record);

}  // namespace orv::mapgen
