// The editor's save panel through the real scene: saving into slots, buying a slot, replacing one, files
// left behind, a second save while one waits, play now and starting a saved map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "battlefield/GRIVMapManager.h"
#include "editor/GRIVBtnSaveMapConstruction.h"
#include "editor/GRIVPanelSaveConstruction.h"
#include "platform/files/Files.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv::test {
namespace {

using DM = GRIVDataManager;

// Saving waits a second before it reports.
constexpr float kSaveWait = 1.0f;

// Compares the three fields of a slot at once, so one ElementsAre checks the whole row in order.
// An empty button text stands for a hidden main button. With the empty description gMock builds
// the failure text from the matcher's name and arguments.
MATCHER_P3(IsSlot, title, button, buy, "") {
  return arg.title == title && arg.button == button && arg.buyShown == buy;
}

class EditorSaveTest : public EditorFixture {
 protected:
  // The editor must be open before anything is clicked. The single steel stroke at cell (0, 0)
  // gives the saves something to write, and the play now test later counts exactly that one tile.
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor();
    ClickEditor("Materials/BtnSteel");
    Stroke({{0, 0}});
  }
  // Looks the panel up on each call, because StartFresh and OpenEditor in the middle of a test may
  // leave an earlier pointer stale. Throwing ends the test with a message where a null pointer
  // would crash it.
  GRIVPanelSaveConstruction& Panel() {
    auto* panel = engine().FindObjectOfType<GRIVPanelSaveConstruction>(true);
    if (!panel) throw std::runtime_error("no save panel");
    return *panel;
  }
  void OpenPanel() {
    ClickEditor("BtnSave");
    Frames(1);
  }
  void ClosePanel() { ClickEditor("PanelSave/Panel/BtnClose"); }
  // Presses the main button of slot `index` (0 = slot 1) and waits for the save to finish.
  void SaveInto(int index) {
    // An index past the end of the row makes at() throw, so a wrong slot fails the test and
    // presses nothing.
    Click(Panel().Slots().at(static_cast<std::size_t>(index))->BtnSaveOrReplace()->gameObject());
    RunFor(kSaveWait + 0.1f);
  }
  // Saves into the free slot, which comes after the saved ones, `count` times.
  void SaveSlots(int count) {
    // The panel is closed and opened again for each save because a finished save leaves the main
    // buttons hidden. The index is read anew each time: with two maps saved it is 2, which is slot
    // 3.
    for (int i = 0; i < count; ++i) {
      OpenPanel();
      SaveInto(static_cast<int>(DM::DataNameConstructions().size()));
      ClosePanel();
    }
  }
  void PressBuy() { Click(Panel().BuySlotButton()->BtnPlusSlot()->gameObject()); }
};

TEST_F(EditorSaveTest, AFreshProfileOffersOneFreeSlotAndThreeSavesFillTheRow) {
  OpenPanel();
  EXPECT_THAT(Slots(), testing::ElementsAre(IsSlot("", "SAVE", false)));
  EXPECT_FALSE(EditorUi("PanelSave/Panel/BtnStartSaved").activeSelf());

  // Clicks without SaveInto, which would run past the wait and miss the saving panel in between.
  Click(Panel().Slots().at(0)->BtnSaveOrReplace()->gameObject());
  EXPECT_TRUE(EditorUi("PanelSaving").activeSelf());
  EXPECT_EQ(EditorUi("PanelSaving/Panel/Title").GetComponent<Text>()->text, "SAVE DATA");
  RunFor(kSaveWait + 0.1f);
  EXPECT_FALSE(EditorUi("PanelSaving").activeSelf());
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), "Save complete!");
  EXPECT_TRUE(EditorUi("PanelSave/Panel/BtnStartSaved").activeSelf());
  // Every main button is hidden until the panel is opened again.
  EXPECT_THAT(Slots(), testing::ElementsAre(IsSlot("YOUR SAVE: 1", "", false), IsSlot("", "", false)));
  RunFor(1.5f);
  EXPECT_FALSE(NoticeShown());
  ClosePanel();
  OpenPanel();
  EXPECT_THAT(Slots(),
              testing::ElementsAre(IsSlot("YOUR SAVE: 1", "REPLACE", false), IsSlot("", "SAVE", false)));
  ClosePanel();

  SaveSlots(2);
  OpenPanel();
  EXPECT_THAT(Slots(), testing::ElementsAre(IsSlot("YOUR SAVE: 1", "REPLACE", false),
                                            IsSlot("YOUR SAVE: 2", "REPLACE", false),
                                            IsSlot("YOUR SAVE: 3", "REPLACE", false), IsSlot("", "", true)));
  EXPECT_EQ(DM::DataNameConstructions(), (std::vector<std::string>{FileName(1), FileName(2), FileName(3)}));
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{0, 0, 0}));
  // The number counter starts at 1 and each of the three saves used one up, so the next map would
  // get 4.
  EXPECT_EQ(DM::IndexMap(), 4);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(Files::Exists(SlotFile(slot)));
}

TEST_F(EditorSaveTest, AFourthSlotCostsAThousandGoldTakenWithTheSlotInOneSave) {
  struct Case {
    int gold;
    bool bought;
  };
  // The two amounts sit on both sides of the price: 999 is one short, 1000 pays exactly and leaves
  // 0.
  for (const Case c : {Case{999, false}, Case{1000, true}}) {
    SCOPED_TRACE(c.gold);
    // The second case must not inherit the slots and gold of the first.
    StartFresh();
    OpenEditor();
    SaveSlots(3);
    // Gold is set before the panel opens, since the panel's gold text is compared right after
    // opening.
    DM::SetGoldPlayer(c.gold);
    OpenPanel();
    EXPECT_EQ(EditorUi("PanelSave/Panel/Gold/TxtGold").GetComponent<Text>()->text, std::to_string(c.gold));
    PressBuy();
    if (c.bought) {
      EXPECT_EQ(EditorUi("PanelSave/Panel/Gold/TxtGold").GetComponent<Text>()->text, "0");
      EXPECT_EQ(Slots().back().button, "SAVE");
      EXPECT_EQ(Slots().size(), 4u);
    } else {
      EXPECT_EQ(NoticeText(), "Not enough gold!");
      EXPECT_TRUE(Slots().back().buyShown);
    }
    // The restart shows what reached the stored profile. Gold and slot count must agree there: 0
    // with 4 slots, or 999 with 3.
    Restart();
    EXPECT_EQ(DM::GetGoldPlayer(), c.bought ? 0 : 999);
    EXPECT_EQ(DM::NumberSlotSave(), c.bought ? 4 : 3);
  }
}

TEST_F(EditorSaveTest, ReplacingSlotTwoKeepsTheOldFileAndResetsItsStars) {
  SaveSlots(3);
  // Three different star counts show which entry was reset: {3, 2, 1} has to become {3, 0, 1},
  // with the neighbours untouched.
  DM::SetDataConstructions(DM::DataNameConstructions(), {3, 2, 1});
  // The path is taken before the replacement, because afterwards SlotFile(1) gives the path of the
  // new file.
  const auto old = SlotFile(1);
  OpenPanel();
  SaveInto(1);
  EXPECT_EQ(NoticeText(), "Save complete!");
  // The replacement takes the next number, 4, but stays in the second place, so the order of the
  // slots does not change.
  EXPECT_EQ(DM::DataNameConstructions(), (std::vector<std::string>{FileName(1), FileName(4), FileName(3)}));
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{3, 0, 1}));
  EXPECT_TRUE(Files::Exists(old));
  EXPECT_TRUE(Files::Exists(SlotFile(1)));
  EXPECT_THAT(Slots(),
              testing::ElementsAre(IsSlot("YOUR SAVE: 1", "", false), IsSlot("YOUR SAVE: 2", "", false),
                                   IsSlot("YOUR SAVE: 3", "", false), IsSlot("", "", false)));
}

TEST_F(EditorSaveTest, AFileLeftOnTheNumberMovesTheSaveToTheNextFreeNumber) {
  std::error_code error;
  // These files are on disk but not in the profile. The counter alone would pick 1, so the save
  // has to look at the disk as well: 1 and 2 are taken, 3 is free, and the counter moves on to 4.
  for (int stray : {1, 2}) ASSERT_TRUE(Files::WriteAllText(OwnMapFile(FileName(stray)), "{}", error));
  SaveSlots(1);
  EXPECT_EQ(DM::DataNameConstructions(), (std::vector<std::string>{FileName(3)}));
  EXPECT_EQ(DM::IndexMap(), 4);
  EXPECT_EQ(*Files::ReadAllText(OwnMapFile(FileName(1))), "{}");
}

TEST_F(EditorSaveTest, ASecondSaveWhileOneWaitsIsIgnored) {
  OpenPanel();
  GameObject& free = Panel().Slots().at(0)->BtnSaveOrReplace()->gameObject();
  Click(free);
  // The waiting panel covers the row; a press from elsewhere is turned away as well.
  Click(free);
  // Calls the handlers directly, past the covering panel, so it is the save panel's own check that
  // has to turn them away.
  Panel().BtnSave(0);
  Panel()._BtnPlayNow();
  // Nor does the back key close anything meanwhile.
  PressKey(Key::Escape);
  EXPECT_TRUE(EditorUi("PanelSaving").activeSelf());
  EXPECT_TRUE(EditorUi("PanelSave").activeSelf());
  RunFor(kSaveWait + 0.1f);
  EXPECT_EQ(DM::DataNameConstructions(), (std::vector<std::string>{FileName(1)}));
  // A second accepted save would have used number 2 and moved the counter to 3.
  EXPECT_EQ(DM::IndexMap(), 2);
  EXPECT_FALSE(Files::Exists(OwnMapFile(FileName(2))));
  EXPECT_EQ(ActiveScene(), "SceneConstruction");
}

TEST_F(EditorSaveTest, PlayNowWritesAFileButNoSlotAndPlaysItUnsaved) {
  ClickEditor("BtnStart");
  ClickEditor("PanelStart/Panel/BtnPlayNow");
  EXPECT_EQ(EditorUi("PanelSaving/Panel/Title").GetComponent<Text>()->text, "LOAD DATA");
  RunFor(kSaveWait + 0.1f);
  // Gives the scene change time to happen before the active scene and its objects are read.
  Frames(2);
  EXPECT_EQ(ActiveScene(), "ScenePlay");
  EXPECT_EQ(DM::IsModePlay(), static_cast<int>(ModePlay::ConstructionNotSave));
  EXPECT_EQ(DM::MapNameConstruction(), FileName(1));
  EXPECT_TRUE(DM::DataNameConstructions().empty());
  // Number 1 is used up although no slot was filled, so a later save does not take the name of the
  // file being played.
  EXPECT_EQ(DM::IndexMap(), 2);
  // The battle stands on the drawing.
  auto* map = engine().FindObjectOfType<GRIVMapManager>();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->Layer("Steel"), nullptr);
  EXPECT_TRUE(map->Layer("Steel")->HasTile({0, 0}));
  EXPECT_EQ(map->Layer("Steel")->usedTileCount(), 1);
}

TEST_F(EditorSaveTest, TheStartButtonPlaysTheMapJustSaved) {
  OpenPanel();
  SaveInto(0);
  ClickEditor("PanelSave/Panel/BtnStartSaved");
  Frames(2);
  EXPECT_EQ(ActiveScene(), "ScenePlay");
  // The mode is what tells a saved map from an unsaved one here; play now starts the same file
  // name with ConstructionNotSave.
  EXPECT_EQ(DM::IsModePlay(), static_cast<int>(ModePlay::Construction));
  EXPECT_EQ(DM::MapNameConstruction(), FileName(1));
}

}  // namespace
}  // namespace orv::test
