/*
 * Brings the four saved campaign records to the length the campaign needs and paints the stars of
 * the open stages. Each _Init method loads its record, cuts or fills it and saves it back;
 * PaintStars then reads the saved stage and star records, so it has to run after them. Maps share
 * one numbering, 0 to 419, with 35 to each of the 12 stages.
 */
#include "menus/GRIVStarStageLevel.h"

#include <algorithm>

#include "platform/core/FindPart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;

// Indices count from 0 and stages from 1: index 34 gives stage 1, index 35 gives stage 2.
int StageOfIndex(int index) {
  return index / GRIVStarStageLevel::kMapsPerStage + 1;
}

}  // namespace

void GRIVStarStageLevel::Awake() {
  _FindStarMarks();
  _InitDataGame();
  PaintStars();
}

void GRIVStarStageLevel::_InitDataGame() {
  _InitStageMap();
  _InitStarLevel();
  _InitLevel();
  _InitTanks();
}

void GRIVStarStageLevel::_InitStageMap() {
  using Stage = DM::INFO_SELECT_MAP;
  auto stored = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  // Numbers continue from the list's length: a list of three gains closed stages 4 to 12.
  const auto appendClosed = [](std::vector<Stage>& list) {
    for (int number = static_cast<int>(list.size()) + 1; number <= kStages; ++number)
      list.push_back({number, false});
  };
  std::vector<Stage> stages;
  if (stored.empty()) {
    appendClosed(stages);
  } else {
    appendClosed(stored);
    // Keep the stored entries in order up to the first repeated stage number.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kStages) && i < stored.size(); ++i) {
      const int number = stored[i].LevelSelectMap;
      if (std::any_of(stages.begin(), stages.end(),
                      [number](const Stage& s) { return s.LevelSelectMap == number; })) {
        break;
      }
      stages.push_back(stored[i]);
    }
    // Stored numbers 1, 2, 2 leave 1 and 2 after the loop, and this adds closed stages 3 to 12.
    appendClosed(stages);
  }
  stages[0].BlockSelectMap = true;
  DM::SaveCheckLevelMap({stages});
}

void GRIVStarStageLevel::_InitStarLevel() {
  auto stars = DM::GetDataStageMap();
  stars.resize(kMaps, 0);
  DM::SaveStageMap(stars);
}

void GRIVStarStageLevel::_InitLevel() {
  auto maps = DM::GetDataAllMap().lsInfoMap;
  if (maps.size() > static_cast<std::size_t>(kMaps)) maps.resize(kMaps);
  std::vector<int> drawn;
  for (int index = static_cast<int>(maps.size()); index < kMaps; ++index) {
    // Indices 35 to 69 are stage 2 and draw a random record; elsewhere a map loads the record of
    // its own index.
    maps.push_back({StageOfIndex(index) == 2 ? _RandomLevelMapTank(drawn) : index, false});
  }
  maps[0].BlockMap = true;
  DM::SaveAllMap({maps});
}

void GRIVStarStageLevel::_InitTanks() {
  auto tanks = DM::GetDataTankMap();
  if (tanks.size() > static_cast<std::size_t>(kMaps)) {
    tanks.resize(kMaps);
  } else if (tanks.size() < static_cast<std::size_t>(kMaps)) {
    // Whole runs of 35 from the stage the count has reached, through stage 12.
    for (int stage = static_cast<int>(tanks.size()) / kMapsPerStage + 1; stage <= kStages; ++stage) {
      // With 70 stored entries the stage loop starts at 70 / 35 + 1 = 3 and appends ten runs,
      // which makes 420.
      for (int k = 0; k < kMapsPerStage; ++k) tanks.push_back(stage == 2 ? Random::Range(14, 35) : k);
    }
  }
  DM::SaveTankMap(tanks);
}

int GRIVStarStageLevel::_RandomLevelMapTank(std::vector<int>& drawn) {
  int value = 0;
  // Twenty values, each allowed twice, give 40 places for the at most 35 draws of stage 2, so the
  // loop always finds one.
  do {
    value = Random::Range(15, 35);
  } while (std::count(drawn.begin(), drawn.end(), value) >= 2);
  drawn.push_back(value);
  return value;
}

std::vector<GameObject*> GRIVStarStageLevel::MapButtons(GameObject& grid) {
  std::vector<GameObject*> buttons;
  for (GameObject* row : grid.children()) {
    for (GameObject* button : row->children()) buttons.push_back(button);
  }
  return buttons;
}

void GRIVStarStageLevel::_FindStarMarks() {
  for (const Ref<GameObject>& grid : ListObjectStageLevel) {
    // A missing grid still gets an empty entry, which keeps the position in _starMarks equal to
    // the stage position.
    auto& marks = _starMarks.emplace_back();
    if (!grid) continue;
    for (GameObject* button : MapButtons(*grid)) {
      marks.push_back(
          {FindPart(*button, "Stars1"), FindPart(*button, "Stars2"), FindPart(*button, "Stars3")});
    }
  }
}

void GRIVStarStageLevel::PaintStars() {
  const auto stages = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  const auto stars = DM::GetDataStageMap();
  for (std::size_t k = 0; k < _starMarks.size() && k < stages.size(); ++k) {
    if (!stages[k].BlockSelectMap) continue;
    for (std::size_t position = 0; position < _starMarks[k].size(); ++position) {
      // Stage position 2 and button position 4 give map index 2 * 35 + 4 = 74. A map beyond the
      // end of the record counts as having no stars.
      const std::size_t index = k * kMapsPerStage + position;
      const int count = index < stars.size() ? stars[index] : 0;
      const StarMarks& marks = _starMarks[k][position];
      for (std::size_t mark = 0; mark < marks.size(); ++mark) {
        if (marks[mark]) marks[mark]->SetActive(static_cast<int>(mark) + 1 == count);
      }
    }
  }
}

}  // namespace orv
