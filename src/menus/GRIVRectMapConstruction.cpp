/*
 * Feeds the own maps' stored stars into the inherited choice of item.
 */
#include "menus/GRIVRectMapConstruction.h"

#include "profile/GRIVDataManager.h"

namespace orv {

std::vector<int> GRIVRectMapConstruction::_Stars() const {
  return GRIVDataManager::DataStarConstructions();
}

}  // namespace orv
