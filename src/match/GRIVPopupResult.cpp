/*
 * Closes a won map in two phases. InitPopup first does the bookkeeping in one go: analytics,
 * leaderboard values, star count, texts, main button and saved progress. It then starts IEPopup,
 * which only animates the figures already held in _counts and _star. The texts and the button are
 * worked out from the profile's current map, so they must come before _MoveProgressOn, which moves
 * that position on. The play mode decides which profile lists are read and written.
 */
#include "match/GRIVPopupResult.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "audio/GRIVSoundManager.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "platform/codec/Decimal.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/WallClock.h"
#include "platform/gameservices/GameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVSpanTime.h"
#include "services/GRIVFirebaseManager.h"
#include "services/GRIVLeaderBoardManager.h"

namespace orv {

using D = GRIVDataManager;

namespace {

// The key of _dicLevel that closes stage index 5; winning this map also reports the time since the
// full-stage stamp.
constexpr int kFullRunIndex = 209;

// Whole seconds since a time stamp of the profile (ticks as decimal text).
std::int64_t SecondsSince(const std::string& ticks) {
  // The clock is read once and serves both as the end of the span and as the fallback start, so a
  // stamp that does not parse gives a span that begins and ends at the same tick.
  const std::int64_t now = WallClock::NowTicks();
  return GRIVSpanTime::ParseTimeSeconds(ParseDecimal<std::int64_t>(ticks).value_or(now), now);
}

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// The position of the own map being played in the saved list, or nothing.
std::optional<int> SavedMapPosition() {
  // If a name occurs twice, the first position is returned. The callers turn "nothing" into
  // position 0, so an unknown name is handled like the first saved map.
  const auto& names = D::DataNameConstructions();
  const auto it = std::find(names.begin(), names.end(), D::MapNameConstruction());
  if (it == names.end()) return std::nullopt;
  return static_cast<int>(it - names.begin());
}

}  // namespace

const std::map<int, int>& GRIVPopupResult::_dicPoint() {
  static const std::map<int, int> table{{0, 100}, {1, 200}, {2, 300}, {3, 400}, {4, 500}};
  return table;
}

// Each key is 35 * (stage index + 1) - 1, so stage index 2 ends at 35 * 3 - 1 = 104.
// _SetMainButton looks up the current map here, and a hit means that the map closes its stage.
const std::map<int, int>& GRIVPopupResult::_dicLevel() {
  static const std::map<int, int> table{{34, 0},  {69, 1},  {104, 2}, {139, 3}, {174, 4},  {209, 5},
                                        {244, 6}, {279, 7}, {314, 8}, {349, 9}, {384, 10}, {419, 11}};
  return table;
}

// A list shorter than five entries counts as no power-ups. Whatever misses both tests falls
// through to 1, so five power-ups after two revivals still give one star.
int GRIVPopupResult::StarRule(const std::vector<int>& counts, int revivals) {
  const int items = counts.size() > 4 ? counts[4] : 0;
  if (items >= 2 && revivals == 0) return 3;
  if (items >= 2 && revivals == 1) return 2;
  return 1;
}

// Looks up the row texts and the filled stars once, by child name. An unset row or star leaves its
// reference empty, and the later code skips empty references.
void GRIVPopupResult::Awake() {
  for (std::size_t k = 0; k < _lsTanks.size(); ++k) {
    if (!_lsTanks[k]) continue;
    _txtCounts[k] = FindPart<Text>(*_lsTanks[k], "Count");
    _txtPoints[k] = FindPart<Text>(*_lsTanks[k], "Points");
  }
  for (std::size_t s = 0; s < _lsStars.size(); ++s) {
    if (_lsStars[s]) _filledStars[s] = FindPart(*_lsStars[s], "Filled");
  }
}

void GRIVPopupResult::InitPopup() {
  // A stored -1 switches the win counter off: it stays -1 and is not counted up.
  if (D::getWinGame() != -1) D::setWinGame(D::getWinGame() + 1);
  // Must come before _SubmitLeaderboards and _ShowTexts, which read the score back through
  // ScoreNow.
  D::SetScoreNow(_point);
  SetText(_txtLife, std::to_string(D::Life()) + "/" + std::to_string(D::kMaxLife));
  auto& directory = GRIVGetComponent::Instance(engine());
  if (GRIVBulletManager* bullets = directory.BulletManager()) bullets->DestroyAllBulletUsed();
  // Has to run before the map's time stamp is deleted below, because it reports the seconds since
  // that stamp.
  _SendAnalytics();
  D::DeleteTimeDoneMap();
  if (actionControll) actionControll();
  _SubmitLeaderboards();
  GRIVTankManager* tanks = directory.TankManager();
  _counts = tanks ? tanks->lsCreateTanks : std::vector<int>{};
  // Exactly five entries, one per row: StarRule reads entry 4 and IEPopup indexes the list by row,
  // also when there is no tank manager and the list starts empty.
  _counts.resize(5, 0);
  // The revival count feeds the star rule, so it is set back to 0 only afterwards, ready for the
  // next map.
  _star = StarRule(_counts, D::getReviavalTank());
  D::setReviavalTank(0);
  Show(true);
  _ShowTexts();
  _SetMainButton();
  _MoveProgressOn();
  StartRoutine(IEPopup());
}

void GRIVPopupResult::_SendAnalytics() {
  auto& analytics = GRIVFirebaseManager::Instance(engine());
  analytics.LogTrackingTime("TIME_DONE_A_MAP", "TIME", SecondsSince(D::GetTimeDoneMap()), true,
                            D::GetLevelFlag() + 1, "SECONDS");
  analytics.LogTrackingEventInGamePlay("TOTAL_COUNT_WIN", "TOTAL_WIN", 1, "TURN");
  analytics.LogTrackingEventInGamePlay("COUNT_FIRE_BULLET", "COUNT", D::GetCountFireBullet(), "TURN");
  analytics.LogTrackingEventInGamePlay("COUNT_CONTINUE_A_MAP", "COUNT", D::GetCountContinueGame(), "TURN");
  analytics.LogTrackingEventInGamePlay("COUNT_STOP_A_MAP", "COUNT", D::GetCountStopGame(), "TURN");
  const std::pair<const char*, int> items[] = {
      {"ITEM_STAR", D::CountItemStar()},     {"ITEM_SHOVEL", D::CountItemShovel()},
      {"ITEM_SHIELD", D::CountItemShield()}, {"ITEM_BOMB", D::CountItemBomb()},
      {"ITEM_GUN", D::CountItemGun()},       {"ITEM_CLOCK", D::CountItemClock()},
      {"ITEM_SHIP", D::CountItemShip()},     {"ITEM_LIFE", D::CountItemLife()},
      {"ITEM_HELPER", D::CountItemHelper()}};
  for (const auto& [name, count] : items) analytics.LogTrackingEventItem(name, "ITEM", count, "NUMBER");
  const std::pair<const char*, int> tanks[] = {{"TOTAL_COUNT_TANK_LEVEL_DOWN", D::GetCountTankLevelDown()},
                                               {"TOTAL_COUNT_TANK_LEVEL_UP", D::GetCountTankLevelUp()},
                                               {"TOTAL_COUNT_TANK_LEVEL_01", D::GetCountTankLevel01()},
                                               {"TOTAL_COUNT_TANK_LEVEL_02", D::GetCountTankLevel02()},
                                               {"TOTAL_COUNT_TANK_LEVEL_03", D::GetCountTankLevel03()},
                                               {"TOTAL_COUNT_TANK_LEVEL_04", D::GetCountTankLevel04()}};
  for (const auto& [name, count] : tanks) analytics.LogTrackingEventInGamePlay(name, "COUNT", count, "TURN");
}

void GRIVPopupResult::_SubmitLeaderboards() {
  // The two records only ever rise here, and they are stored before the login test. A win made
  // while logged out is therefore submitted with a later win made while logged in.
  if (D::GetMaxLevelStageLeaderBoard() < D::GetLevelFlag() + 1)
    D::SetMaxLevelStageLeaderBoard(D::GetLevelFlag() + 1);
  if (D::getBestScoreLeaderBoard() < D::ScoreNow()) D::setBestScoreLeaderBoard(D::ScoreNow());
  const auto* services = engine().GetSystem<GameServices>();
  if (!services || !services->IsLoggedIn()) return;
  auto& leaderboards = GRIVLeaderBoardManager::Instance(engine());
  leaderboards.CallSubmitPoint(D::getBestScoreLeaderBoard());
  leaderboards.CallSubmitLevelStage(D::GetMaxLevelStageLeaderBoard());
}

void GRIVPopupResult::_ShowTexts() {
  // The score just made can lie above the stored best, so the larger one is shown: 5200 against a
  // stored 4800 shows 5200.
  SetText(_txtBestScore, std::to_string(std::max<std::int64_t>(D::ScoreNow(), D::BestScore())));
  SetText(_txtScore, std::to_string(D::ScoreNow()));
  switch (static_cast<ModePlay>(D::IsModePlay())) {
    case ModePlay::MapNice: {
      SetText(_txtTitleModePlay, "Awesome Map");
      const auto& names = GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP;
      const int index = D::IndexNiceMap() - 1;
      if (index >= 0 && index < static_cast<int>(names.size()))
        SetText(_txtLevel, std::string(names[static_cast<std::size_t>(index)]));
      break;
    }
    case ModePlay::ConstructionNotSave:
      SetText(_txtTitleModePlay, "Map");
      SetText(_txtLevel, "Construction");
      break;
    case ModePlay::Construction:
      SetText(_txtTitleModePlay, "Your Save");
      SetText(_txtLevel, std::to_string(SavedMapPosition().value_or(0) + 1));
      break;
    case ModePlay::Classic:
    default:
      SetText(_txtLevel, std::to_string(D::GetLevelFlag() + 1));
      break;
  }
}

void GRIVPopupResult::_SetMainButton() {
  bool next = false;
  switch (static_cast<ModePlay>(D::IsModePlay())) {
    case ModePlay::Construction:
      // The position counts from 0. With three saved maps, position 1 gives 2 < 3 and "NEXT",
      // while position 2 gives 3 < 3, which fails, and "MENU".
      next = SavedMapPosition().value_or(0) + 1 < static_cast<int>(D::DataStarConstructions().size());
      break;
    case ModePlay::MapNice:
      // This index counts from 1, so it is compared without adding one: with ten maps, 9 still has
      // a successor and 10 has not.
      next = D::IndexNiceMap() < static_cast<int>(D::DataStarMapNice().size());
      break;
    case ModePlay::ConstructionNotSave:
      next = false;
      break;
    case ModePlay::Classic:
    default: {
      const int index = D::GetLevelFlag();
      const auto last = _dicLevel().find(index);
      // Inside a stage the button leads to the next map. A map that closes a stage leads to the
      // menu instead and goes on to the stage bookkeeping below.
      next = last == _dicLevel().end();
      if (next) break;
      auto& analytics = GRIVFirebaseManager::Instance(engine());
      const auto stageTime = [&](int stage) {
        analytics.LogTrackingTime("TIME_DONE_A_STAGE", "TIME", SecondsSince(D::GetTimeDoneStage()), true,
                                  stage, "SECONDS");
      };
      D::SetShowAnimationStage(true);
      if (index != kFullRunIndex) {
        D::SetLevelStageGame(last->second);
        // The stage index has just been stored, so + 1 makes it a stage number: map index 69
        // stores 1 and reports stage 2.
        stageTime(D::GetLevelStageGame() + 1);
      } else {
        // The stored stage index is not moved on in this branch, hence + 2 instead of + 1: a
        // stored 4 reports stage 6.
        stageTime(D::GetLevelStageGame() + 2);
        analytics.LogTrackingTime("TIME_DONE_A_MAP", "TIME", SecondsSince(D::GetTimeDoneFullStage()), false,
                                  1, "SECONDS");
        D::DeleteTimeDoneFullStage();
      }
      // Deleted only after both branches have read it through stageTime.
      D::DeleteTimeDoneStage();
      break;
    }
  }
  SetText(_txtBtnNext, next ? "NEXT" : "MENU");
  if (!_btnNext) return;
  // Without this, opening the summary again would leave the former listener in place, and one
  // click would run both.
  _btnNext->onClick.RemoveAllListeners();
  _btnNext->onClick.AddListener(WhileAlive(*this, [next](GRIVPopupResult& self) {
    GRIVFirebaseManager::Instance(self.engine())
        .LogTrackingClickButton(next ? "BUTTON_NEXT" : "BUTTON_MENU", "CLICK", 1);
    // The choice between the two actions is fixed when the summary opens, but the action itself is
    // read at the click, so one assigned in between still counts.
    const auto& action = next ? self.actionNext : self.actionMenu;
    if (action) action();
  }));
}

void GRIVPopupResult::_MoveProgressOn() {
  switch (static_cast<ModePlay>(D::IsModePlay())) {
    case ModePlay::Classic: {
      const int index = D::GetLevelFlag();
      std::vector<int> stars = D::GetDataStageMap();
      // A profile that never opened the map selection holds no star list yet; it gets one as the selection
      // would make it.
      if (index >= 0 && static_cast<int>(stars.size()) <= index) stars.resize(kLastCampaignIndex + 1, 0);
      // Replaying a map cannot lower its result: a stored 3 stays 3 after a win with 2 stars,
      // while a stored 1 becomes 2.
      if (index >= 0 && index < static_cast<int>(stars.size()) &&
          _star >= stars[static_cast<std::size_t>(index)]) {
        stars[static_cast<std::size_t>(index)] = _star;
      }
      D::SaveStageMap(stars);
      auto maps = D::GetDataAllMap();
      const auto nextMap = static_cast<std::size_t>(index + 1);
      // The last campaign map has no successor, and the map list may be shorter than the campaign,
      // so both limits are tested before the flag is raised.
      if (index >= 0 && index < kLastCampaignIndex && nextMap < maps.lsInfoMap.size()) {
        maps.lsInfoMap[nextMap].BlockMap = true;
      }
      D::SaveAllMap(maps);
      D::SetLevelFlag(index + 1);
      break;
    }
    case ModePlay::MapNice: {
      std::vector<int> stars = D::DataStarMapNice();
      // The profile's index counts from 1 and the star list from 0: index 1 writes entry 0.
      const int index = D::IndexNiceMap() - 1;
      if (index >= 0 && index < static_cast<int>(stars.size()))
        stars[static_cast<std::size_t>(index)] = _star;
      D::SetDataStarMapNice(std::move(stars));
      D::SetIndexNiceMap(D::IndexNiceMap() + 1);
      break;
    }
    case ModePlay::Construction: {
      const int i = SavedMapPosition().value_or(0);
      std::vector<int> stars = D::DataStarConstructions();
      if (i < static_cast<int>(stars.size())) stars[static_cast<std::size_t>(i)] = _star;
      D::SetDataStarConstructions(std::move(stars));
      const auto& names = D::DataNameConstructions();
      // Names and stars are separate lists that may differ in length, so both must reach the next
      // position. After the last saved map the current name stays as it is.
      if (i + 1 < static_cast<int>(D::DataStarConstructions().size()) &&
          i + 1 < static_cast<int>(names.size())) {
        D::SetMapNameConstruction(names[static_cast<std::size_t>(i) + 1]);
      }
      break;
    }
    case ModePlay::ConstructionNotSave:
    default:
      break;
  }
}

Routine GRIVPopupResult::IEPopup() {
  for (std::size_t k = 0; k < _lsTanks.size(); ++k) {
    if (k > 0) co_await WaitForSeconds(kRowSeconds);
    // The row's routine is started, not awaited. It needs less than 1 s and the rows begin 1.5 s
    // apart, so a row has finished counting before the next begins.
    StartRoutine(_ChangePointResultTank(_counts[k], static_cast<int>(k)));
  }
  co_await WaitForSeconds(kRowSeconds);
  // The sum covers all five rows, power-ups included: 8, 6, 4, 2 and 3 show 23.
  SetText(_txtNumberDestroy, std::to_string(std::accumulate(_counts.begin(), _counts.end(), 0)));
  co_await WaitForSeconds(0.2f);
  auto& sound = GRIVSoundManager::Instance(engine());
  sound.StopEffect();
  for (std::size_t s = 0; s < _lsStars.size(); ++s) {
    if (s > 0) co_await WaitForSeconds(kStarSeconds);
    if (GameObject* star = _lsStars[s].get()) {
      star->SetActive(true);
      // With _star at 2, positions 0 and 1 show their filled picture and position 2 only the empty
      // one.
      const bool earned = static_cast<int>(s) < _star;
      if (earned) sound.PlayEffect(GRIVSoundEnum::SUMMARIZING_POINT);
      if (_filledStars[s]) _filledStars[s]->SetActive(earned);
    }
    sound.StopEffect();
  }
  co_await WaitForSeconds(kStarSeconds);
  // The buttons are switched on last, once the counting is over. Progress was saved before this
  // routine began, so breaking it off loses only the display.
  for (const Ref<GameObject>& button : {_objNext, _objReplay, _objBack}) {
    if (button) button->SetActive(true);
  }
}

Routine GRIVPopupResult::_ChangePointResultTank(int count, int k) {
  auto& sound = GRIVSoundManager::Instance(engine());
  const int points = _dicPoint().contains(k) ? _dicPoint().at(k) : 100;
  const auto row = static_cast<std::size_t>(k);
  const auto show = [this, row, points](int n) {
    SetText(_txtCounts[row], std::to_string(n));
    SetText(_txtPoints[row], std::to_string(points * n));
  };
  if (count <= 0) {
    sound.PlayEffect(GRIVSoundEnum::SUMMARIZING_POINT);
    show(0);
    co_return;
  }
  for (int i = 1; i <= count; ++i) {
    // The steps share one second and the first comes at once: a count of 4 shows its units at 0,
    // 0.25, 0.5 and 0.75 s.
    if (i > 1) co_await WaitForSeconds(1.0f / static_cast<float>(count));
    sound.PlayEffect(GRIVSoundEnum::SUMMARIZING_POINT);
    show(i);
  }
}

}  // namespace orv
