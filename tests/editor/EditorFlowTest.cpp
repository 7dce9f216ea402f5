// The ways into and out of the editor through the real menu scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "EditorFixture.h"
#include "match/AutoPlayer.h"
#include "match/MatchReport.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv::test {
namespace {

using DM = GRIVDataManager;
using EditorFlowTest = EditorFixture;

TEST_F(EditorFlowTest, ConstructionAndCreateAMapOpenTheEditorAndItsExitLeadsBack) {
  for (const char* entry :
       {"Menu/Entries/BtnConstruction", "SelectStage/Modes/ModeList/Content/OwnMaps/BtnConstruction"}) {
    SCOPED_TRACE(entry);
    OpenMenu();
    // The second entry sits on the selection screen, which has to be opened from the menu first.
    if (std::string_view(entry).starts_with("SelectStage")) {
      ClickAndWait("Menu/Entries/BtnPlay");
      // A 16:9 window shows the own maps' row below the other two.
      if (Shown("SelectStage/Modes/BtnRowsDown")) Click("SelectStage/Modes/BtnRowsDown");
    }
    EXPECT_TRUE(Ui(entry).GetComponent<Button>()->interactable());
    Click(entry);
    // The scene change gets two frames before the active scene is checked, here and after the
    // exit.
    Frames(2);
    EXPECT_EQ(ActiveScene(), "SceneConstruction");
    ClickEditor("BtnExit");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "SceneMenu");
  }
}

TEST_F(EditorFlowTest, EscapeClosesTheOpenPanelThenLeaves) {
  OpenEditor();
  ClickEditor("BtnSave");
  PressKey(Key::Escape);
  EXPECT_FALSE(EditorUi("PanelSave").activeSelf());
  EXPECT_EQ(ActiveScene(), "SceneConstruction");
  // With no panel left to close, the same key now leaves the editor.
  PressKey(Key::Escape);
  Frames(1);
  EXPECT_EQ(ActiveScene(), "SceneMenu");
}

class SavedMapsTabTest : public EditorFixture {
 protected:
  // Records names and zero stars in the profile without drawing or saving a map in the editor,
  // which is enough for tests that only look at the list.
  void SaveMaps(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(FileName(i));
    DM::SetDataConstructions(names, std::vector<int>(names.size(), 0));
  }
  // A missing notice and a hidden one both give an empty string, so a test can compare the text
  // directly.
  std::string TabNotice() {
    GameObject* notice = Ui("SelectStage").FindChild("NotifyConstructions");
    return notice && notice->activeSelf() ? notice->FindChild("Text")->GetComponent<Text>()->text : "";
  }
};

TEST_F(SavedMapsTabTest, ListsTheSavedSlotsThenTheTileIntoTheEditorOrTheSlotForSale) {
  OpenSavedMapsTab();
  EXPECT_THAT(OwnMapTiles(), testing::ElementsAre("editor"));
  SaveMaps(3);
  // Keeps the three names and replaces only their stars; the tab is then opened again to show
  // them.
  DM::SetDataConstructions(DM::DataNameConstructions(), {0, 2, 3});
  OpenSavedMapsTab();
  EXPECT_THAT(OwnMapTiles(), testing::ElementsAre("Your save 1", "Your save 2", "Your save 3", "buy"));
  // Each button shows its slot's stars: none, two, three.
  const std::vector<GameObject*> buttons = OwnMapList().children();
  for (int slot = 0; slot < 3; ++slot) {
    for (int count = 1; count <= 3; ++count) {
      // Only the object for the exact number is active: slot 1 shows Stars2 and slot 2 shows
      // Stars3. Slot 0 would match Stars1 by the sum alone, so slot > 0 rules it out.
      EXPECT_EQ(buttons[slot]->FindChild("Stars" + std::to_string(count))->activeSelf(),
                count == slot + 1 && slot > 0)
          << slot << " " << count;
    }
  }

  // More maps than slots (a profile from elsewhere): the slots catch up.
  SaveMaps(4);
  OpenSavedMapsTab();
  // The number of slots rises from 3 to 4 to hold every map, and with none free the last tile
  // sells again.
  EXPECT_EQ(DM::NumberSlotSave(), 4);
  EXPECT_EQ(OwnMapTiles().back(), "buy");
}

TEST_F(SavedMapsTabTest, TheTileSellsASlotForAThousandGoldThenLeadsIntoTheEditor) {
  SaveMaps(3);
  // The rounds share one profile, so their order matters: 999 gold is refused and leaves gold and
  // slots alone, then 1000 buys the fourth slot and leaves 0.
  for (const auto& [gold, notice, slots] :
       {std::tuple{999, "Not enough gold!", 3}, std::tuple{1000, "Buy Slot Save Completed.", 4}}) {
    SCOPED_TRACE(gold);
    OpenSavedMapsTab();
    DM::SetGoldPlayer(gold);
    Click(*OwnMapList().children().back());
    EXPECT_EQ(TabNotice(), notice);
    EXPECT_EQ(DM::NumberSlotSave(), slots);
    EXPECT_EQ(DM::GetGoldPlayer(), gold == 1000 ? 0 : 999);
  }
  OpenSavedMapsTab();
  // Three maps now stand against four slots, so the tile offers the free one.
  EXPECT_EQ(OwnMapTiles().back(), "editor");
  Click(*OwnMapList().children().back());
  Frames(2);
  EXPECT_EQ(ActiveScene(), "SceneConstruction");
}

TEST_F(SavedMapsTabTest, ASavedSlotStartedFromTheTabIsWonByTheScriptedPlayerAndKeepsItsStars) {
  // A steel box around the headquarters' wall keeps the match in the player's hands.
  OpenEditor();
  ClickEditor("Materials/BtnSteel");
  // The wall fills columns -2 to 1 and rows -12 to -10. The steel takes columns -3 and 2 and row
  // -9; below there is nothing to close, as row -12 is the field's last.
  Stroke({{-3, -12},
          {-3, -11},
          {-3, -10},
          {-3, -9},
          {-2, -9},
          {-1, -9},
          {0, -9},
          {1, -9},
          {2, -9},
          {2, -10},
          {2, -11},
          {2, -12}});
  ClickEditor("BtnSave");
  Frames(1);
  ClickEditor("PanelSave/Panel/Slots/Content/SlotSave/BtnSaveOrReplace");
  // The profile is checked only after 1.1 s, which gives the save time to be recorded.
  RunFor(1.1f);
  ASSERT_EQ(DM::DataNameConstructions().size(), 1u);
  ClickEditor("PanelSave/Panel/BtnClose");
  OpenSavedMapsTab();

  // Seeded before the battle starts, so that its random choices repeat from run to run.
  Random::Seed(6);
  Click(*OwnMapList().children().front());
  Frames(2);
  ASSERT_EQ(ActiveScene(), "ScenePlay");
  EXPECT_EQ(DM::IsModePlay(), static_cast<int>(ModePlay::Construction));
  // Stays empty until the player system hands over its report, so a match that runs out of time
  // fails at the ASSERT below. The callback holds a reference to it, so it has to be declared
  // first.
  std::optional<MatchReport> report;
  auto& player = engine().AddSystem<AutoPlayer>([&report](const MatchReport& r) { report = r; });
  // The limit of 600 s uses unscaled time, so a match that stalls or pauses still ends the loop.
  const double end = engine().time().unscaledTime + 600;
  while (!player.over() && engine().time().unscaledTime < end) Frames(1);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->won);
  EXPECT_GT(report->stars, 0);
  EXPECT_EQ(report->killed[0] + report->killed[1] + report->killed[2] + report->killed[3], 20);
  // The only slot must hold exactly the stars of this match.
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{report->stars}));
}

}  // namespace
}  // namespace orv::test
