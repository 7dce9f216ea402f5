/*
 * Checks how the campaign's saved lists are created and repaired, and how the menus choose their
 * starting position from them. The record tests call _InitDataGame first, change the saved lists,
 * then ask menu objects built without a scene for their answer. The paging tests need no profile:
 * they build a small view in their own Engine, send drag notifications by hand and run frames
 * until the content settles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "menus/GRIVRectLevel.h"
#include "menus/GRIVRectMapNice.h"
#include "menus/GRIVScrollSnapRect.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/GRIVStarStageLevel.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVDataManager.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class CampaignRecordsTest : public test::ProfileFixture {
 protected:
  static void Prepare() {
    GRIVStarStageLevel preparer;
    preparer._InitDataGame();
  }
  // Opens the maps up to and including upTo and closes the rest; -1 closes them all. Prepare must
  // have run, as an empty list would be saved back empty.
  static void Playable(int upTo) {
    auto maps = DM::GetDataAllMap();
    for (std::size_t i = 0; i < maps.lsInfoMap.size(); ++i)
      maps.lsInfoMap[i].BlockMap = static_cast<int>(i) <= upTo;
    DM::SaveAllMap(maps);
  }
};

TEST_F(CampaignRecordsTest, AnEmptyProfileGetsTheWholeCampaignWithStageOneAndItsFirstMapOpen) {
  Prepare();
  const auto stages = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  ASSERT_EQ(stages.size(), 12u);
  for (int s = 0; s < 12; ++s) {
    EXPECT_EQ(stages[s].LevelSelectMap, s + 1);
    EXPECT_EQ(stages[s].BlockSelectMap, s == 0);
  }
  const auto stars = DM::GetDataStageMap();
  EXPECT_EQ(stars, std::vector<int>(420, 0));

  const auto maps = DM::GetDataAllMap().lsInfoMap;
  ASSERT_EQ(maps.size(), 420u);
  std::map<int, int> stageTwo;
  for (int i = 0; i < 420; ++i) {
    EXPECT_EQ(maps[i].BlockMap, i == 0) << i;
    // The second stage, maps 35 to 69, does not use its own map numbers but levels from 15 to 34.
    // Its 35 maps share those 20 levels, so repeats are needed, at most two of each.
    if (i >= 35 && i < 70) {
      ++stageTwo[maps[i].LevelMap];
    } else {
      EXPECT_EQ(maps[i].LevelMap, i);
    }
  }
  for (const auto& [level, count] : stageTwo) {
    EXPECT_GE(level, 15);
    EXPECT_LE(level, 34);
    EXPECT_LE(count, 2) << level;
  }

  const auto tanks = DM::GetDataTankMap();
  ASSERT_EQ(tanks.size(), 420u);
  for (int i = 0; i < 420; ++i) {
    if (i >= 35 && i < 70) {
      EXPECT_GE(tanks[i], 14);
      EXPECT_LE(tanks[i], 34);
    } else {
      // Outside the second stage the table starts again with each stage: map 100 gets 100 - 2 × 35
      // = 30.
      EXPECT_EQ(tanks[i], i % 35);
    }
  }
}

TEST_F(CampaignRecordsTest, DamagedListsAreRepairedKeepingWhatTheyHold) {
  // Each list is damaged in another way: a repeated stage, too many stars, too few maps, and a
  // tank list that ends in the middle of a stage.
  DM::SaveCheckLevelMap({{{1, false}, {2, true}, {2, false}, {4, true}}});
  std::vector<int> longStars(430, 1);
  DM::SaveStageMap(longStars);
  DM::SaveAllMap({{{0, true}, {1, true}, {2, true}}});
  std::vector<int> shortTanks(40, 7);
  DM::SaveTankMap(shortTanks);
  Prepare();

  const auto stages = DM::GetDataCheckLevelMap().lsInfoSelectMap;
  ASSERT_EQ(stages.size(), 12u);
  for (int s = 0; s < 12; ++s) EXPECT_EQ(stages[s].LevelSelectMap, s + 1);
  // Stage 1 was saved closed and must come back open, as the campaign always needs a first stage
  // to play.
  EXPECT_TRUE(stages[0].BlockSelectMap);
  EXPECT_TRUE(stages[1].BlockSelectMap) << "the kept entries keep their open flags";
  EXPECT_FALSE(stages[2].BlockSelectMap);
  EXPECT_FALSE(stages[3].BlockSelectMap) << "stage 4 came after the repeated stage 2 and is made new";

  EXPECT_EQ(DM::GetDataStageMap(), std::vector<int>(420, 1));
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  ASSERT_EQ(maps.size(), 420u);
  EXPECT_TRUE(maps[2].BlockMap);
  EXPECT_FALSE(maps[3].BlockMap);
  EXPECT_EQ(maps[100].LevelMap, 100);
  // A count that is not a multiple of 35 is extended by whole runs from the stage it reached.
  const auto tanks = DM::GetDataTankMap();
  // 40 entries reach into the second stage, so 11 runs of 35 are added for stages 2 to 12: 425
  // entries, more than the 420 maps.
  EXPECT_EQ(tanks.size(), 40u + 11 * 35);
  EXPECT_EQ(tanks[39], 7);
  // The added run for stage 2 takes indices 40 to 74, so index 75 begins the run for stage 3.
  EXPECT_EQ(tanks[40 + 35], 0) << "stage 3's run starts with table 0";

  // The opposite damage for the stars: a list that is too short keeps its 400 values and is filled
  // up with zeros.
  DM::SaveStageMap(std::vector<int>(400, 2));
  Prepare();
  auto stars = DM::GetDataStageMap();
  ASSERT_EQ(stars.size(), 420u);
  EXPECT_EQ(stars[399], 2);
  EXPECT_EQ(stars[400], 0);
}

TEST_F(CampaignRecordsTest, TheNextStagesAttentionFollowsTheFirstLockedMap) {
  Prepare();
  GRIVSelectStageLevel select;
  // After 34, 69 and 174 the first locked map is 35, 70 or 175, the start of a stage. After 10 it
  // lies inside a stage, and after 419 there is none. Map 210 also starts a stage but must give no
  // attention.
  for (const auto& [upTo, attention] : {std::pair{34, true}, std::pair{69, true}, std::pair{209, false},
                                        std::pair{174, true}, std::pair{10, false}, std::pair{419, false}}) {
    Playable(upTo);
    EXPECT_EQ(select.IsOpenAnimationStage(), attention) << "maps up to " << upTo;
  }
}

TEST_F(CampaignRecordsTest, AStagePanelStartsOnThePageOfTheLastPlayableMap) {
  Prepare();
  GRIVRectLevel panel;
  panel._minLevel = 0;
  panel._maxLevel = 34;
  // With no playable map (-1) the panel falls back to page 0.
  for (const auto& [upTo, page] :
       {std::pair{14, 1}, std::pair{0, 0}, std::pair{-1, 0}, std::pair{29, 2}, std::pair{34, 3}}) {
    Playable(upTo);
    EXPECT_EQ(panel.StartingPage(), page) << "maps up to " << upTo;
  }
  auto stars = DM::GetDataStageMap();
  Playable(34);
  // A star on the stage's last map means it has been won; the panel must still open on its last
  // page.
  stars[34] = 1;
  DM::SaveStageMap(stars);
  EXPECT_EQ(panel.StartingPage(), 3);
  panel._minLevel = 35;
  panel._maxLevel = 69;
  // Pages count from the panel's own first map: 52 is 17 maps after 35 and so on page 1, as map 14
  // is in the first stage.
  Playable(52);
  EXPECT_EQ(panel.StartingPage(), 1);
}

TEST(PictureMapList, TheBestRatedLaterMapIsCentred) {
  EXPECT_EQ(GRIVRectMapNice::CentredItem(std::vector<int>(17, 0), 0), 0);
  // Among equal best ratings the later map wins: index 2 over index 0 here, and index 4 over index
  // 3 below. With no stars at all, item 0 is kept.
  EXPECT_EQ(GRIVRectMapNice::CentredItem({3, 1, 3, 2, 0}, 0), 2);
  EXPECT_EQ(GRIVRectMapNice::CentredItem({0, 1, 0, 2, 2}, 0), 4);
}

// A paging view 720 units wide with four pages, driven by its drag notifications.
class PagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::BuildScope scope(engine);
    GameObject& root = UiBuilder::CreateCanvas(engine, "Canvas").gameObject();
    RectTransform& view = UiBuilder::CreateRect(root, "View", {0.5f, 0.5f}, {}, {720, 400});
    auto& scroll = view.gameObject().AddComponent<ScrollView>();
    scroll.vertical = false;
    content = &UiBuilder::CreateRect(view.gameObject(), "Content", {0.5f, 0.5f}, {}, {720, 400});
    for (int p = 0; p < 4; ++p)
      UiBuilder::CreateRect(content->gameObject(), "Page", {0.5f, 0.5f}, {}, {720, 400});
    scroll.content = *content;
    snap = &view.gameObject().AddComponent<GRIVScrollSnapRect>();
    // Set before any frame has run, so that the view comes up on page 1 in the first one.
    snap->startingPage = 1;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  // A drag moving the content by `distance` units (negative: to the left, towards later pages) in `seconds`.
  void Drag(float distance, float seconds) {
    // Follows the order of a real drag: begin, move, let time pass, release. The content is moved
    // by hand in one step, and the frames in between only make up the duration, 12 of them for 0.2
    // s. The half added before the cast rounds to the nearest frame. Two seconds of frames after
    // the release let the page settle.
    snap->OnBeginDrag();
    snap->OnDrag();
    const Vec2 start = content->anchoredPosition();
    content->SetAnchoredPosition({start.x + distance, start.y});
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) engine.Frame(1.0f / 60);
    snap->OnEndDrag();
    Frames(120);
  }
  // The resting x of a page in a row 2880 wide: 1080, 360, -360 and -1080 for pages 0 to 3.
  float PageX(int page) const { return 720.0f * 4 / 2 - 720.0f / 2 - 720.0f * static_cast<float>(page); }

  Engine engine;
  // Both pointers refer to objects owned by the engine above and are valid only while it lives.
  RectTransform* content = nullptr;
  GRIVScrollSnapRect* snap = nullptr;
};

TEST_F(PagingTest, QuickShortSwipesTurnOnePageAndEverythingElseSettlesOnTheNearest) {
  Frames(1);
  ASSERT_EQ(snap->pageCount(), 4);
  EXPECT_EQ(snap->currentPage(), 1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, PageX(1));

  Drag(-150, 0.2f);
  EXPECT_EQ(snap->currentPage(), 2) << "150 units in 0.2 s: one page on";
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, PageX(2));
  Drag(150, 0.2f);
  EXPECT_EQ(snap->currentPage(), 1) << "and one page back";
  Drag(-150, 0.5f);
  EXPECT_EQ(snap->currentPage(), 1) << "too slow: back to the nearest page";
  // From 360 the content moves to -440, which is closest to page 2 at -360. Counting as a swipe
  // would also give page 2, so the much longer drag further down tests the limit at the last page.
  Drag(-800, 0.2f);
  EXPECT_EQ(snap->currentPage(), 2) << "past a whole view: the nearest page";
  Drag(-50, 0.1f);
  EXPECT_EQ(snap->currentPage(), 2) << "too short: the same page";
  Drag(-5000, 0.2f);
  EXPECT_EQ(snap->currentPage(), 3) << "the nearest page, never past the last";

  snap->PreviousScreen();
  Frames(120);
  EXPECT_EQ(snap->currentPage(), 2);
  EXPECT_FALSE(snap->moving());
  snap->startingPage = 0;
  // Takes the new starting page and moves the content there at once; no frame is run before the
  // check.
  snap->UpdatePageRectLevels();
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, PageX(0));
}

}  // namespace
}  // namespace orv
