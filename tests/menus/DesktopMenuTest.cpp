#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuFixture.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/SceneMenu.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "profile/GRIVDataManager.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class DesktopMenuTest : public test::MenuFixture {
 public:
  // For the table of layers below.
  using MenuFixture::ClickAndWait;
  using MenuFixture::Menu;

 protected:
  std::string Focused() {
    const Button* b = FocusNavigator::Of(engine()).focused();
    return b ? b->gameObject().name() : "";
  }
  // Presses a key and lets the menu's panel delay pass.
  void KeyAndWait(Key key) {
    PressKey(key);
    RunFor(0.3f);
  }
};

struct Layer {
  const char* name;
  std::function<void(DesktopMenuTest&)> open;
  const char* shown;  // what the back key must close
};

TEST_F(DesktopMenuTest, TheBackKeyClosesEachScreenAndPopupBeforeItAsksToQuit) {
  OpenMenu();
  const Layer layers[] = {
      {"settings", [](DesktopMenuTest& t) { t.ClickAndWait("Menu/Entries/BtnSetting"); }, "PopupSetting"},
      {"rating", [](DesktopMenuTest& t) { t.ClickAndWait("Menu/Entries/BtnRate"); }, "PopupRatting"},
      {"lives", [](DesktopMenuTest& t) { t.Menu().BtnOnPopUpLife(); }, "PopupLife"},
      {"leaderboard notice", [](DesktopMenuTest& t) { t.Menu().ShowPopupNotify(true); },
       "PopupNotifyLeaderBoard"},
      {"selection", [](DesktopMenuTest& t) { t.ClickAndWait("Menu/Entries/BtnPlay"); }, "SelectStage"},
  };
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    layer.open(*this);
    ASSERT_TRUE(Shown(layer.shown));
    KeyAndWait(Key::Escape);
    EXPECT_FALSE(Shown(layer.shown));
    EXPECT_FALSE(Shown("PopupQuitGame"));
    EXPECT_TRUE(Shown("Menu"));
  }
  // A stage's panel goes back to the selection, the selection to the menu, and only then the question.
  ClickAndWait("Menu/Entries/BtnPlay");
  Click(StageButton(1));
  RunFor(0.3f);
  ASSERT_TRUE(Shown("SelectStage/StageMap_1"));
  KeyAndWait(Key::Escape);
  EXPECT_FALSE(Shown("SelectStage/StageMap_1"));
  EXPECT_TRUE(Shown("SelectStage/Modes"));
  KeyAndWait(Key::Escape);
  EXPECT_FALSE(Shown("SelectStage"));
  KeyAndWait(Key::Escape);
  EXPECT_TRUE(Shown("PopupQuitGame"));
  EXPECT_EQ(Focused(), "BtnStay") << "the safe answer first";
  KeyAndWait(Key::Escape);
  EXPECT_FALSE(Shown("PopupQuitGame"));
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(DesktopMenuTest, KeysAloneLeadFromTheMenuThroughClassicAndStageOneToTheFirstMap) {
  DM::SetLife(5);
  OpenMenu();
  EXPECT_EQ(Focused(), "BtnPlay");
  KeyAndWait(Key::Enter);
  ASSERT_TRUE(Shown("SelectStage/Modes"));
  // From the selection's back button down into the classic row: its first stage.
  EXPECT_EQ(Focused(), "BtnBack");
  PressKey(Key::Down);
  EXPECT_EQ(Focused(), "Stage_1");
  KeyAndWait(Key::Space);
  ASSERT_TRUE(Shown("SelectStage/StageMap_1"));
  EXPECT_EQ(Focused(), "Map") << "the panel's first map";
  EXPECT_EQ(FocusNavigator::Of(engine()).focused()->gameObject().parent()->name(), "Row_0");
  PressKey(Key::Enter);
  Frames(3);
  EXPECT_EQ(ActiveScene(), kScenePlayName);
  EXPECT_EQ(DM::GetLevelFlag(), 0);
}

TEST_F(DesktopMenuTest, ThePadDrivesTheMenuToo) {
  OpenMenu();
  auto* input = engine().GetSystem<InputSystem>();
  const auto pad = [&](PadButton b) {
    input->InjectPadButton(b, true);
    Frames(1);
    input->InjectPadButton(b, false);
    RunFor(0.3f);
  };
  for (int i = 0; i < 3 && Focused() != "BtnSetting"; ++i) pad(PadButton::DpadDown);
  ASSERT_EQ(Focused(), "BtnSetting");
  pad(PadButton::A);
  EXPECT_TRUE(Shown("PopupSetting"));
  pad(PadButton::B);
  EXPECT_FALSE(Shown("PopupSetting"));
}

}  // namespace
}  // namespace orv
