/*
 * Finds the first closed stage in the stored records, where a true BlockSelectMap means open, and
 * centres the one before it.
 */
#include "menus/GRIVRectStage.h"

#include <algorithm>

#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVRectStage::_UpdateRect() {
  const auto stages = GRIVDataManager::GetDataCheckLevelMap().lsInfoSelectMap;
  const auto closed =
      std::find_if(stages.begin(), stages.end(), [](const auto& s) { return !s.BlockSelectMap; });
  const int firstClosed =
      closed == stages.end() ? static_cast<int>(stages.size()) : static_cast<int>(closed - stages.begin());
  // First closed at 3 centres item 2; a closed first stage or an empty list gives 0.
  _CentreItem(std::max(firstClosed - 1, 0), cellSize);
}

}  // namespace orv
