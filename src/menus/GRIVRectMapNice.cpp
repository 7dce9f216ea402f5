/*
 * Chooses the item to centre from the stored stars and passes it to the base's scrolling; a
 * derived list can replace just the source of the stars.
 */
#include "menus/GRIVRectMapNice.h"

#include "profile/GRIVDataManager.h"

namespace orv {

int GRIVRectMapNice::CentredItem(const std::vector<int>& stars, int startingItem) {
  const auto at = [&stars](int item) {
    return item >= 0 && item < static_cast<int>(stars.size()) ? stars[static_cast<std::size_t>(item)] : 0;
  };
  int centred = startingItem;
  // Stars {2, 3, 3} give item 2, as >= lets the later one win. If no item has stars, startingItem
  // stays.
  for (int item = 0; item < static_cast<int>(stars.size()); ++item) {
    if (at(item) > 0 && at(item) >= at(centred)) centred = item;
  }
  return centred;
}

std::vector<int> GRIVRectMapNice::_Stars() const {
  return GRIVDataManager::DataStarMapNice();
}

void GRIVRectMapNice::_UpdateRect() {
  _CentreItem(CentredItem(_Stars(), startingItem), cellSize);
}

}  // namespace orv
