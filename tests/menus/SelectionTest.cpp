/*
 * Checks the stage and map selection against the saved profile: a test writes progress, stars or
 * lives through GRIVDataManager, opens the screen, and compares what it shows, accepts and saves
 * in return. Progress is written before OpenSelection, since the tests read the buttons as they
 * stand once the screen is open. Stages count from 1 and maps from 0, with 35 maps to a stage, so
 * stage 2 covers maps 35 to 69. From there a press leads to a stage's map page, a popup or the
 * battle scene.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "MenuFixture.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVLevelMapNice.h"
#include "menus/GRIVListIconSelectMap.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/SceneMenu.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
using S = GRIVSelectStageLevel;

class SelectionTest : public test::MenuFixture {
 protected:
  // The menu with the selection open on the stage strip.
  void OpenSelection() {
    OpenMenu();
    ClickAndWait("Menu/Entries/BtnPlay");
    ASSERT_TRUE(Shown("SelectStage/Modes"));
  }
  // A campaign in which the maps up to `index` are playable and the stages up to `stages` open.
  static void Progress(int index, int stages) {
    // Flags are only switched on here, so maps that the profile already has open stay open even
    // when `index` is lower. BlockMap set to true means the map can be played, the reverse of how
    // the name reads.
    auto maps = DM::GetDataAllMap();
    // A profile without a map list gets one entry for each map, all locked; the loop below indexes
    // without a bounds check and relies on it.
    if (maps.lsInfoMap.empty()) {
      for (int i = 0; i < S::kMaps; ++i) maps.lsInfoMap.push_back({i, false});
    }
    // `index` is included: Progress(34, 1) opens maps 0 to 34, which is the whole of stage 1.
    for (int i = 0; i <= index; ++i) maps.lsInfoMap[static_cast<std::size_t>(i)].BlockMap = true;
    DM::SaveAllMap(maps);
    DM::LIST_INFO_SELECT_MAP list;
    // Stage s lies at position s - 1, so stage 2 is element 1. As with the maps, true means open.
    for (int s = 1; s <= 12; ++s) list.lsInfoSelectMap.push_back({s, s <= stages});
    DM::SaveCheckLevelMap(list);
  }
  // A map that can't be played has no click listener at all, so counting listeners tells a dead
  // button from a live one without pressing it.
  static bool HasAction(GameObject& button) {
    return button.GetComponent<Button>()->onClick.listenerCount() > 0;
  }
  // The stage button's decorations shown: chains, closed lock, opened lock, entered look.
  static std::string Looks(GameObject& stage) {
    // One digit for each look in the order of the list: "1100" is a closed stage, "1010" one ready
    // to be unlocked, "0001" one that can be entered.
    std::string shown;
    for (const char* look : {"Chains", "Lock", "LockOpen", "Entered"})
      shown += stage.FindChild(look)->activeSelf() ? '1' : '0';
    return shown;
  }
  std::string Badge(int stage) {
    return Select().ListImgStarLevel.at(stage - 1)->FindChild("Text")->GetComponent<Text>()->text;
  }
  void PressStage(int stage) {
    // Fires the listeners directly instead of tapping a point on the screen, so a stage scrolled
    // out of view can be pressed too.
    StageButton(stage).GetComponent<Button>()->onClick.Invoke();
    Frames(1);
  }
};

// The same on the build's own packs, for what is about pictures.
class SelectionArtTest : public SelectionTest {
 protected:
  void SetUp() override {
    useBuildPacks = true;
    SelectionTest::SetUp();
  }
};

TEST_F(SelectionTest, AFreshProfileOpensStageOneAndItsFirstMapOnly) {
  OpenSelection();
  // 35 maps with up to 3 stars each make 105.
  EXPECT_EQ(Badge(1), "0/105");
  EXPECT_TRUE(Select().ListImgStarLevel[0]->activeSelf());
  EXPECT_EQ(S::kStages, static_cast<int>(Select().ListBtnLevel.size()));
  for (int stage = 2; stage <= 12; ++stage) {
    EXPECT_EQ(Select().chainOf(stage - 1), EMUM_CHAIN::BlockChain) << stage;
    EXPECT_EQ(Looks(StageButton(stage)), "1100") << stage;
    EXPECT_FALSE(Select().ListImgStarLevel[static_cast<std::size_t>(stage - 1)]->activeSelf()) << stage;
    PressStage(stage);
    EXPECT_TRUE(Select().lsImgNotification->activeSelf());
    // The number is the last map before the stage, counted from 1: stage 2 names level 35 and
    // stage 12 names 385.
    EXPECT_EQ(PopupText(), "You finish level " + std::to_string(35 * (stage - 1)));
    Click("SelectStage/Notification/BtnClose");
    EXPECT_FALSE(Select().lsImgNotification->activeSelf());
    EXPECT_TRUE(Shown("SelectStage/Modes")) << "a closed stage stays closed";
  }

  Click(StageButton(1));
  ASSERT_TRUE(Shown("SelectStage/StageMap_1"));
  EXPECT_EQ(DM::IndexStage(), 1);
  // This is the index of a map, not of a stage: 0 is the first map, the one playable map of a
  // fresh profile.
  EXPECT_EQ(Select().indexStageMax(), 0);
  for (int index = 0; index < 35; ++index) {
    GameObject& map = MapButton(index);
    EXPECT_EQ(map.FindChild("Number")->GetComponent<Text>()->text, "#" + std::to_string(index + 1));
    EXPECT_EQ(HasAction(map), index == 0) << index;
    EXPECT_EQ(map.FindChild("Lock")->activeSelf(), index != 0) << "lock of " << index;
    EXPECT_EQ(map.GetComponent<Animator>()->enabled(), index == 0) << index;
  }
  EXPECT_EQ(MapButton(0).GetComponent<Animator>()->currentState(), S::kScaleStage);

  Click(MapButton(1));
  EXPECT_EQ(ActiveScene(), kSceneMenuName) << "a locked map does nothing";
  ClickAndWait("SelectStage/StageMap_1/BtnBack");
  EXPECT_TRUE(Shown("SelectStage/Modes"));
  EXPECT_FALSE(Shown("SelectStage/StageMap_1"));
}

TEST_F(SelectionTest, StartingAMapWithALifeRecordsItAndLoadsTheBattleOnce) {
  OpenSelection();
  Click(StageButton(1));
  DM::SetLife(1);
  // Clears the sound count, so the 1 expected below comes from the two presses that follow.
  ButtonSounds();
  GameObject& map = MapButton(0);
  Click(map);
  EXPECT_TRUE(Select().isLoading());
  Click(map);
  EXPECT_EQ(ButtonSounds(), 1) << "the second press is ignored";
  EXPECT_EQ(DM::IsModePlay(), static_cast<int>(ModePlay::Classic));
  EXPECT_EQ(DM::GetLevelFlag(), 0);
  Frames(3);
  EXPECT_EQ(ActiveScene(), kScenePlayName);
  EXPECT_EQ(DM::Life(), 1) << "starting costs no life";
}

TEST_F(SelectionTest, WithoutALifeAMapShowsTheLivesPopupInstead) {
  OpenSelection();
  Click(StageButton(1));
  DM::SetLife(0);
  Click(MapButton(0));
  Frames(3);
  EXPECT_TRUE(Shown("PopupLife"));
  // A loading flag left set here would make the screen ignore the press that is tried again below
  // with a life.
  EXPECT_FALSE(Select().isLoading());
  EXPECT_EQ(ActiveScene(), kSceneMenuName);
  DM::SetLife(1);
  Click("PopupLife/BtnClose");
  Click(MapButton(0));
  Frames(3);
  EXPECT_EQ(ActiveScene(), kScenePlayName);
}

TEST_F(SelectionArtTest, LocksStarsAndIconsComeFromTheProfile) {
  // Stage 1 done with some stars, stage 2 open through map 41.
  Progress(69, 2);
  std::vector<int> stars(S::kMaps, 0);
  // 14 maps with 3 stars give the 42 of the first badge; the 2 stars on map 35 belong to the
  // second.
  for (int i = 0; i < 14; ++i) stars[static_cast<std::size_t>(i)] = 3;  // 42 stars in stage 1
  stars[35] = 2;
  DM::SaveStageMap(stars);
  auto maps = DM::GetDataAllMap();
  // Leaves maps 0 to 40 playable, so stage 2 is open but its last map, 69, is locked, which keeps
  // stage 3 chained.
  for (int i = 41; i < 70; ++i) maps.lsInfoMap[static_cast<std::size_t>(i)].BlockMap = false;
  DM::SaveAllMap(maps);
  OpenSelection();

  EXPECT_EQ(Badge(1), "42/105");
  EXPECT_EQ(Badge(2), "2/105");
  EXPECT_EQ(Looks(StageButton(2)), "0001");
  EXPECT_EQ(Select().chainOf(2), EMUM_CHAIN::BlockChain) << "stage 2's last map is not playable yet";
  EXPECT_EQ(Select().indexStageMax(), 40);
  // A map shows one star decoration, the one for its exact count, and none at all for zero stars.
  EXPECT_TRUE(MapButton(0).FindChild("Stars3")->activeSelf());
  EXPECT_FALSE(MapButton(0).FindChild("Stars1")->activeSelf());
  EXPECT_TRUE(MapButton(35).FindChild("Stars2")->activeSelf());
  EXPECT_FALSE(MapButton(36).FindChild("Stars1")->activeSelf() ||
               MapButton(36).FindChild("Stars2")->activeSelf() ||
               MapButton(36).FindChild("Stars3")->activeSelf());
  // Stage 2 loads the records its maps name: icons by LevelMap, and from stage 3 on by LevelMap - 35.
  const int level = DM::GetDataAllMap().lsInfoMap[35].LevelMap;
  EXPECT_EQ(MapButton(35).GetComponent<Image>()->sprite().name, "map_icon_" + std::to_string(level));
  EXPECT_TRUE(HasAction(MapButton(40)));
  EXPECT_FALSE(HasAction(MapButton(41)));
  EXPECT_TRUE(MapButton(40).GetComponent<Animator>()->enabled());
}

TEST_F(SelectionTest, TheLastMapOfAStageUnlocksTheNextThroughThePopup) {
  // Map 34, the last of stage 1, is playable while stage 2 is still closed in the profile. That is
  // the state in which the chain can be opened.
  Progress(34, 1);
  OpenSelection();
  EXPECT_EQ(Select().chainOf(1), EMUM_CHAIN::OpenChain);
  EXPECT_EQ(Looks(StageButton(2)), "1010");
  DM::SetShowAnimationStage(true);
  PressStage(2);
  EXPECT_EQ(PopupText(), "You have unclocked successfull");
  EXPECT_FALSE(DM::GetShowAnimationStage());
  // Once the notice is closed the stage is entered, and the profile holds both the open stage and
  // its first map, so the next visit skips the popup.
  Click("SelectStage/Notification/BtnClose");
  EXPECT_TRUE(Shown("SelectStage/StageMap_2"));
  EXPECT_FALSE(Select().lsBlackGround->activeSelf());
  EXPECT_EQ(DM::IndexStage(), 2);
  EXPECT_TRUE(DM::GetDataCheckLevelMap().lsInfoSelectMap[1].BlockSelectMap);
  EXPECT_TRUE(DM::GetDataAllMap().lsInfoMap[35].BlockMap);
  EXPECT_TRUE(HasAction(MapButton(35)));
  EXPECT_EQ(Looks(StageButton(2)), "0001");
  EXPECT_EQ(Badge(2), "0/105");

  ClickAndWait("SelectStage/StageMap_2/BtnBack");
  PressStage(2);
  EXPECT_TRUE(Shown("SelectStage/StageMap_2")) << "an opened stage is entered, not unlocked again";
}

TEST_F(SelectionTest, AnOpenStageWhoseFirstMapIsLockedGetsItWhenTheStripOpens) {
  // Stages 1 to 3 are open but the maps only up to 10. Opening the strip must add maps 35 and 70,
  // the first of stages 2 and 3; map 105 belongs to the closed stage 4.
  Progress(10, 3);
  OpenSelection();
  const auto maps = DM::GetDataAllMap().lsInfoMap;
  EXPECT_TRUE(maps[35].BlockMap);
  EXPECT_TRUE(maps[70].BlockMap);
  EXPECT_FALSE(maps[105].BlockMap);
}

TEST_F(SelectionTest, PictureMapsStartWithTheirNumber) {
  OpenSelection();
  EXPECT_EQ(DM::DataStarMapNice().size(), 17u);
  GameObject& content = Ui("SelectStage/Modes/ModeList/Content/Pictures/PictureList/Content");
  ASSERT_EQ(content.childCount(), 17u);
  EXPECT_EQ(content.GetChild(6).FindChild("Name")->GetComponent<Text>()->text, "Duck");
  // Children count from 0 and picture maps from 1, so child 2 starts picture map 3.
  Click(content.GetChild(2));
  EXPECT_EQ(DM::IsModePlay(), static_cast<int>(ModePlay::MapNice));
  EXPECT_EQ(DM::IndexNiceMap(), 3);
  Frames(2);
  EXPECT_EQ(ActiveScene(), kScenePlayName);
}

TEST_F(SelectionTest, APictureMapWithoutABattlefieldLeadsBackToTheMenu) {
  OpenSelection();
  // The test packs hold picture maps 1 to 3 only.
  Click(Ui("SelectStage/Modes/ModeList/Content/Pictures/PictureList/Content").GetChild(3));
  EXPECT_EQ(DM::IndexNiceMap(), 4);
  // The battle scene is entered first and gives up a few frames later, so both scenes are checked.
  EXPECT_EQ(ActiveScene(), kScenePlayName);
  Frames(4);
  EXPECT_EQ(ActiveScene(), kSceneMenuName);
  EXPECT_TRUE(Shown("Menu"));
}

TEST_F(SelectionTest, AfterAStagesLastMapTheNextStageCallsForAttention) {
  Progress(34, 1);
  DM::SetShowAnimationStage(true);
  DM::SetLevelStageGame(0);
  OpenSelection();
  EXPECT_TRUE(StageButton(2).GetComponent<Animator>()->GetBool(S::kAttention));
  EXPECT_FALSE(StageButton(3).GetComponent<Animator>()->GetBool(S::kAttention));
}

TEST_F(SelectionTest, APictureMapOutsideTheListIsPictureMapOne) {
  OpenSelection();
  // 20 lies beyond the 17 picture maps and falls back to the first instead of being stored.
  engine().FindObjectOfType<GRIVLevelMapNice>()->_PlayLevels(20);
  EXPECT_EQ(DM::IndexNiceMap(), 1);
}

TEST_F(SelectionArtTest, TheLaserSkinIsUsableOnlyOnceBought) {
  OpenSelection();
  EXPECT_TRUE(Shown("SelectStage/TankSkin/BuyLaser"));
  Click("SelectStage/TankSkin/TankLaser");
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 0);
  DM::SetBuyTankLaser(true);
  // The purchase was written straight to the profile, so the screen is left and entered again
  // before its buy button is checked.
  ClickAndWait("SelectStage/Modes/BtnBack");
  ClickAndWait("Menu/Entries/BtnPlay");
  EXPECT_FALSE(Shown("SelectStage/TankSkin/BuyLaser"));
  Click("SelectStage/TankSkin/TankLaser");
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 1);
  const auto* laser = Ui("SelectStage/TankSkin/TankLaser").GetComponent<Image>();
  const auto* standard = Ui("SelectStage/TankSkin/TankDefault").GetComponent<Image>();
  EXPECT_EQ(laser->sprite().name, "tab_on");
  EXPECT_EQ(standard->sprite().name, "tab_off");
}

TEST_F(SelectionArtTest, ThePacksHoldEveryMapIconAndPicture) {
  OpenSelection();
  const auto& icons = engine().FindObjectOfType<GRIVListIconSelectMap>(true)->ListIconSelectMap;
  ASSERT_EQ(icons.size(), 385u);
  // Icon names count from 0 like the list, picture names from 1, so the first picture is
  // nice_icon_1.
  for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i].name, "map_icon_" + std::to_string(i));
  const auto& pictures = engine().FindObjectOfType<GRIVLevelMapNice>()->lsSprites;
  ASSERT_EQ(pictures.size(), 17u);
  for (std::size_t n = 0; n < pictures.size(); ++n)
    EXPECT_EQ(pictures[n].name, "nice_icon_" + std::to_string(n + 1));
  Click(StageButton(1));
  EXPECT_EQ(MapButton(0).GetComponent<Image>()->sprite().name, "map_icon_0");
}

}  // namespace
}  // namespace orv
