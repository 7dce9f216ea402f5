/*
 * Turns the stored progress into the page a map panel opens on and hands it to the paging view,
 * which jumps there if it has already started and otherwise picks it up in its Start.
 */
#include "menus/GRIVRectLevel.h"

#include <algorithm>
#include <cmath>

#include "menus/GRIVScrollSnapRect.h"
#include "profile/GRIVDataManager.h"

namespace orv {

int GRIVRectLevel::StartingPage() const {
  const auto maps = GRIVDataManager::GetDataAllMap().lsInfoMap;
  const auto playable = [&maps](int index) {
    return index >= 0 && index < static_cast<int>(maps.size()) &&
           maps[static_cast<std::size_t>(index)].BlockMap;
  };
  int last = _maxLevel;
  bool locked = false;
  for (int index = _minLevel; index <= _maxLevel; ++index) {
    if (!playable(index)) {
      last = index - 1;
      locked = true;
      break;
    }
  }
  const auto stars = GRIVDataManager::GetDataStageMap();
  if (!locked && _maxLevel >= 0 && _maxLevel < static_cast<int>(stars.size()) &&
      stars[static_cast<std::size_t>(_maxLevel)] > 0) {
    return kLastPage;
  }
  // With _minLevel 35 and the first locked map at 58, last is 57 and 22 / 10 gives page 2. If the
  // panel's first map is locked the result is -1, which the clamp lifts to 0.
  const int page = static_cast<int>(std::floor(static_cast<double>(last - _minLevel) / kMapsPerPage));
  return std::clamp(page, 0, kLastPage);
}

void GRIVRectLevel::_UpdateRect() {
  if (!_snapRect) return;
  _snapRect->startingPage = StartingPage();
  _snapRect->UpdatePageRectLevels();
}

}  // namespace orv
