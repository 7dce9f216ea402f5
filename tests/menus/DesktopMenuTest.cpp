/*
 * Drives the menu scene with simulated keys, pad, wheel and mouse, and checks which panels show,
 * what has the focus and what was stored. A test prepares the profile first, opens the menu, sends
 * input and then steps frames, because panels change after a short delay. DesktopMenuTest adds
 * focus and key helpers to the shared fixture, and OptionsPageTest builds on it to reach the
 * options page through the settings popup. The background tests stand apart: they set the screen
 * size before the renderer exists, then look at pixels of a captured picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "MenuFixture.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVScrollSnapRect.h"
#include "menus/SceneMenu.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/FindPart.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GameOptions.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class DesktopMenuTest : public test::MenuFixture {
 public:
  // For the table of layers below.
  using MenuFixture::ClickAndWait;
  using MenuFixture::Menu;

 protected:
  // Gives the bare object name, not its path, so objects of the same name under different parents
  // look alike. With nothing focused it gives an empty string, so a comparison fails instead of
  // dereferencing null.
  std::string Focused() {
    const Button* b = FocusNavigator::Of(engine()).focused();
    return b ? b->gameObject().name() : "";
  }
  // Presses a key and lets the menu's panel delay pass.
  void KeyAndWait(Key key) {
    // The press and its release take two frames; the 0.3 s after them are 18 more, enough for a
    // panel opened or closed by the key to have changed.
    PressKey(key);
    RunFor(0.3f);
  }
};

// One way into a screen or popup. The step takes the fixture as a DesktopMenuTest because
// protected members of MenuFixture can't be called through such a reference from a test's lambda;
// that is why the class makes three of them public.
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
      {"shop", [](DesktopMenuTest& t) { t.ClickAndWait("Menu/BtnShop"); }, "PopupShopping"},
  };
  // Each round starts from the menu the round before came back to, so the rows share one engine. A
  // layer that stayed open would spoil the rows after it.
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    layer.open(*this);
    // Without this the later check that the layer is hidden would also pass for a layer that never
    // opened.
    ASSERT_TRUE(Shown(layer.shown));
    KeyAndWait(Key::Escape);
    EXPECT_FALSE(Shown(layer.shown));
    EXPECT_FALSE(Shown("PopupQuitGame"));
    EXPECT_TRUE(Shown("Menu"));
  }
  // A stage's panel goes back to the selection, the selection to the menu, and only then the question.
  ClickAndWait("Menu/Entries/BtnPlay");
  // A stage button is reached as an object, and ClickAndWait takes only a path, so the click and
  // the wait are written out.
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
  // The back key on the question itself counts as staying: the popup goes and no quit is
  // requested.
  KeyAndWait(Key::Escape);
  EXPECT_FALSE(Shown("PopupQuitGame"));
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(DesktopMenuTest, KeysAloneLeadFromTheMenuThroughClassicAndStageOneToTheFirstMap) {
  // Set before the menu opens, since an arrival with no life left brings up the lives popup, which
  // would stand in the way of the keys.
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
  // Map buttons share the name "Map", so the parent row is what tells the first row from the
  // others.
  EXPECT_EQ(FocusNavigator::Of(engine()).focused()->gameObject().parent()->name(), "Row_0");
  PressKey(Key::Enter);
  // Choosing a map loads another scene, which needs frames to be built and started before its name
  // is the active one.
  Frames(3);
  EXPECT_EQ(ActiveScene(), kScenePlayName);
  // Maps are counted from zero here: the first map of stage one is 0.
  EXPECT_EQ(DM::GetLevelFlag(), 0);
}

TEST_F(DesktopMenuTest, ThePadDrivesTheMenuToo) {
  OpenMenu();
  auto* input = engine().GetSystem<InputSystem>();
  // Holds the button for one frame and releases it, so that calling this again with the same
  // button is a new press. The wait afterwards covers the panel delay.
  const auto pad = [&](PadButton b) {
    input->InjectPadButton(b, true);
    Frames(1);
    input->InjectPadButton(b, false);
    RunFor(0.3f);
  };
  // Stops as soon as the entry has the focus and gives up after three steps, so a change in the
  // order of entries fails at the assertion below instead of looping forever.
  for (int i = 0; i < 3 && Focused() != "BtnSetting"; ++i) pad(PadButton::DpadDown);
  ASSERT_EQ(Focused(), "BtnSetting");
  pad(PadButton::A);
  EXPECT_TRUE(Shown("PopupSetting"));
  pad(PadButton::B);
  EXPECT_FALSE(Shown("PopupSetting"));
}

class OptionsPageTest : public DesktopMenuTest {
 protected:
  // Goes in through the settings popup, which the page later closes back to. The assertion ends
  // this helper alone, not the test that called it.
  void OpenOptions() {
    OpenMenu();
    ClickAndWait("Menu/Entries/BtnSetting");
    Click("PopupSetting/BtnOptions");
    ASSERT_TRUE(Shown("PopupOptions"));
  }
  // Searches from the object downwards, so the same helper reads a value label and the caption of
  // a button.
  std::string Shows(std::string_view path) { return Ui(path).GetComponentInChildren<orv::Text>()->text; }
  static constexpr const char* kPage = "PopupOptions/Panel/";
  std::string P(std::string_view rest) { return std::string(kPage) + std::string(rest); }
};

TEST_F(OptionsPageTest, TheVolumesReachTheMixerAtOnceAndAtTheNextStart) {
  // Stored before the menu opens, so the mixer can have 0.4 only by reading the saved option.
  GameOptions::SetMusicVolume(0.4f);
  OpenOptions();
  EXPECT_FLOAT_EQ(Audio().musicVolume(), 0.4f) << "the stored volume on arrival";
  EXPECT_FLOAT_EQ(Audio().effectVolume(), 1);
  EXPECT_EQ(Shows(P("MusicVolume/Value")), "40%");
  for (int i = 0; i < 3; ++i) Click(P("MusicVolume/BtnMore"));
  // Three steps of a tenth take 0.4 to 0.7. The sums of floats needn't be exact, hence the
  // tolerance.
  EXPECT_NEAR(Audio().musicVolume(), 0.7f, 1e-5);
  EXPECT_EQ(Shows(P("MusicVolume/Value")), "70%");
  // Ten steps lead from 1 down to 0; the two extra presses test the lower limit. Likewise the four
  // presses below would take 0.7 to 1.1 without the upper one.
  for (int i = 0; i < 12; ++i) Click(P("EffectsVolume/BtnLess"));
  EXPECT_FLOAT_EQ(Audio().effectVolume(), 0) << "never below silence";
  EXPECT_EQ(Shows(P("EffectsVolume/Value")), "0%");
  Click(P("MusicVolume/BtnMore"));
  Click(P("MusicVolume/BtnMore"));
  Click(P("MusicVolume/BtnMore"));
  Click(P("MusicVolume/BtnMore"));
  EXPECT_FLOAT_EQ(Audio().musicVolume(), 1) << "never above full";
  Restart();
  EXPECT_FLOAT_EQ(GameOptions::EffectsVolume(), 0);
  EXPECT_FLOAT_EQ(GameOptions::MusicVolume(), 1);
}

TEST_F(OptionsPageTest, FullScreenIsSwitchedAndRememberedAcrossStarts) {
  // The fixture's engine has input, audio and rendering but no screen mode, so it is added before
  // the page opens.
  auto& screen = engine().AddSystem<ScreenMode>();
  OpenOptions();
  EXPECT_EQ(Shows(P("FullScreen/BtnFullScreen")), "OFF");
  Click(P("FullScreen/BtnFullScreen"));
  EXPECT_EQ(Shows(P("FullScreen/BtnFullScreen")), "ON");
  EXPECT_TRUE(screen.fullscreen());
  Restart();
  EXPECT_TRUE(GameOptions::FullScreen());
}

// The reminders row lives on the options page (the settings popup keeps only sound and music): a profile
// that never set it shows the run's default; a flip, by mouse or by keys, is saved at once.
TEST_F(OptionsPageTest, TheRemindersSwitchShowsTheRunsDefaultAndSavesAFlipByMouseOrKeys) {
  // Both defaults are tried, so neither the text nor the switch can pass by showing a fixed state.
  for (const bool runDefault : {true, false}) {
    StartFresh();
    DM::SetRemindersDefault(runDefault);
    OpenOptions();
    // FindPart is used because the row is expected to be missing: Ui would throw there, while this
    // gives null.
    EXPECT_EQ(FindPart(Ui("PopupSetting"), "Reminders"), nullptr);
    const char* shown = runDefault ? "ON" : "OFF";
    EXPECT_EQ(Shows(P("Reminders/State")), shown);
    EXPECT_EQ(Shown(P("Reminders/Switch/On")), runDefault);
    EXPECT_EQ(Shown(P("Reminders/Switch/Off")), !runDefault);
    // Called for its side effect: it uses up the sounds played so far, so the count after the
    // click is that click's own.
    ButtonSounds();
    Click(P("Reminders/Switch"));
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(Shows(P("Reminders/State")), runDefault ? "OFF" : "ON");
    EXPECT_EQ(Shown(P("Reminders/Switch/On")), !runDefault);
    Restart();  // a saved write: on disk at once
    // A stored choice must win over the run's default. In the first round the flip stored off, so
    // GetReminders has to give false although the default is true again.
    DM::SetRemindersDefault(true);
    EXPECT_EQ(DM::GetReminders(), !runDefault);
  }
  OpenOptions();
  for (int i = 0; i < 8 && Focused() != "Switch"; ++i) PressKey(Key::Down);
  ASSERT_EQ(Focused(), "Switch") << "the keys reach the switch";
  // The value is read rather than assumed, so this part doesn't depend on what the loop above left
  // in the profile.
  const bool before = DM::GetReminders();
  PressKey(Key::Enter);
  EXPECT_EQ(DM::GetReminders(), !before);
  EXPECT_EQ(Shows(P("Reminders/State")), before ? "OFF" : "ON");
}

TEST_F(OptionsPageTest, ARowTakesTheNextKeyTheBackKeyKeepsTheOldOneAndResetBringsTheDefaultsBack) {
  OpenOptions();
  EXPECT_EQ(Shows(P("KeyFire/BtnKey")), "Space / Enter");
  Click(P("KeyFire/BtnKey"));
  ASSERT_TRUE(Shown("PopupPressKey"));
  // While a row waits for a key, Escape cancels the wait instead of being taken as the new key or
  // closing the page behind it.
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupPressKey"));
  EXPECT_TRUE(Shown("PopupOptions")) << "the back key only gave up waiting";
  EXPECT_EQ(GameOptions::Keys(GameOptions::Action::Fire), (std::vector<Key>{Key::Space, Key::Enter}));

  Click(P("KeyFire/BtnKey"));
  // W replaces both old fire keys, and since it was also the second key of the up action, it is
  // taken away there: "Up / W" becomes "Up".
  PressKey(Key::W);
  EXPECT_FALSE(Shown("PopupPressKey"));
  EXPECT_EQ(Shows(P("KeyFire/BtnKey")), "W");
  EXPECT_EQ(Shows(P("KeyUp/BtnKey")), "Up") << "W went from MOVE UP to FIRE";
  // The input system must have the new key too, not just the label and the stored option.
  EXPECT_EQ(engine().GetSystem<InputSystem>()->ActionKeys("Fire"), std::vector<Key>{Key::W});

  Click(P("BtnReset"));
  EXPECT_EQ(Shows(P("KeyFire/BtnKey")), "Space / Enter");
  EXPECT_EQ(Shows(P("KeyUp/BtnKey")), "Up / W");
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupOptions"));
  EXPECT_TRUE(Shown("PopupSetting")) << "the page closes back to the settings";
}

TEST_F(DesktopMenuTest, AStagesPagesShowTheirArrowsAndDotsAndTurnByWheelAndByTheFocus) {
  OpenMenu();
  ClickAndWait("Menu/Entries/BtnPlay");
  Click(StageButton(1));
  RunFor(0.3f);
  auto& pages = *Ui("SelectStage/StageMap_1/Maps").GetComponent<GRIVScrollSnapRect>();
  auto* input = engine().GetSystem<InputSystem>();
  // The previous arrow is hidden on page 0 and the next arrow on page 3, the last of four. On page
  // 2, for example, both show and only Dot_2 has the current colour.
  const auto expectPage = [&](int page) {
    EXPECT_EQ(pages.currentPage(), page);
    EXPECT_EQ(Shown("SelectStage/StageMap_1/BtnPrevious"), page > 0);
    EXPECT_EQ(Shown("SelectStage/StageMap_1/BtnNext"), page < 3);
    for (int d = 0; d < 4; ++d) {
      const Color shown =
          Ui("SelectStage/StageMap_1/PageDots/Dot_" + std::to_string(d)).GetComponent<Image>()->color();
      EXPECT_EQ(shown, d == page ? GRIVScrollSnapRect::kDotCurrent : GRIVScrollSnapRect::kDotOther) << d;
    }
  };
  expectPage(0);
  for (int page = 1; page <= 3; ++page) {
    input->InjectWheel(-1);
    RunFor(0.5f);
    expectPage(page);
  }
  // One more notch on the last page must neither wrap round to the first nor run past the end.
  input->InjectWheel(-1);
  RunFor(0.5f);
  expectPage(3);
  // A key moving the focus onto a map of another page brings that page into view.
  PressKey(Key::Up);
  // Index 12 is the thirteenth map, counted from zero, and lies on page 1. Page 3 is in view, so
  // the strip has to turn back by two pages.
  FocusNavigator::Of(engine()).Focus(*MapButton(12).GetComponent<Button>());
  RunFor(0.5f);
  expectPage(1);
}

TEST_F(DesktopMenuTest, TheStageStripScrollsToTheStageTheKeysReach) {
  OpenMenu();
  KeyAndWait(Key::Enter);
  PressKey(Key::Down);
  ASSERT_EQ(Focused(), "Stage_1");
  // Eleven steps to the right lead from the first stage to the twelfth, one stage a step.
  for (int i = 0; i < 11; ++i) PressKey(Key::Right);
  ASSERT_EQ(Focused(), "Stage_12");
  RunFor(0.5f);
  GameObject& strip = Ui("SelectStage/Modes/ModeList/Content/Classic/StageStrip");
  const ScreenRect view = strip.GetComponent<RectTransform>()->screenRect();
  const ScreenRect card = StageButton(12).GetComponent<RectTransform>()->screenRect();
  // The whole card must lie within the strip's view; one pixel on either side is allowed for
  // rounding and for the end of the scroll.
  EXPECT_GE(card.x, view.x - 1);
  EXPECT_LE(card.x + card.w, view.x + view.w + 1);
  // The row's arrows take no stop of the keys, and show what lies beyond: here only earlier stages.
  EXPECT_TRUE(Shown("SelectStage/Modes/ModeList/Content/Classic/StageStripPrevious"));
  EXPECT_FALSE(Shown("SelectStage/Modes/ModeList/Content/Classic/StageStripNext"));
}

// The background covers every window shape: no bars at the sides of a wide window or above a tall one.
class BackgroundShapes : public test::MenuFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // The size must be set before the base set-up, which creates the off-screen renderer from
    // these two fields.
    std::tie(width, height) = GetParam();
    MenuFixture::SetUp();
  }
};

TEST_P(BackgroundShapes, TheMenusBackgroundReachesEveryCorner) {
  OpenMenu();
  const RgbaImage picture = engine().GetSystem<RenderSystem>()->Capture(engine());
  // Points one pixel in from the edges. At 800 x 1000 they are (1, 1), (798, 998) and (1, 998), so
  // a bar at the left, right, top or bottom would hit at least one.
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{width - 2, height - 2}, std::pair{1, height - 2}}) {
    const std::uint8_t* p = picture.At(x, y);
    // An uncovered pixel is taken to be pure black. The three bytes are added as int, so a bright
    // pixel can't wrap round to zero.
    EXPECT_GT(p[0] + p[1] + p[2], 0) << x << "," << y << " is bare";
  }
}

// One window far wider than the fixture's usual 16:9, one taller than wide, and one at 4:3.
INSTANTIATE_TEST_SUITE_P(Windows, BackgroundShapes,
                         ::testing::Values(std::pair{2800, 900}, std::pair{800, 1000}, std::pair{1024, 768}));

}  // namespace
}  // namespace orv
