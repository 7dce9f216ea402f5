/*
 * Drives a canvas of popups and buttons with injected keys, pad buttons and pointer events, and
 * checks whom the back key reaches, which button holds the focus and when the focus is drawn.
 * Popups and buttons append to one shared list, so a test reads both what was reached and in which
 * order. Injected input takes effect in the frames run after it, so a test runs frames before it
 * checks the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/ui/BackStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// A screen of buttons and popups that the back key closes, each noting what the key did.
class KeyboardUiTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    canvas = &UiBuilder::CreateCanvas(engine, "Canvas");
  }
  // Builds a 600 by 400 rectangle at the canvas centre whose back handler logs the name. A popup
  // that is not the base then hides itself, so the next back press goes to what lies below; a base
  // stays active and can be reached again and again.
  GameObject& Popup(std::string name, bool base = false) {
    GameObject& popup =
        UiBuilder::CreateRect(canvas->gameObject(), name, {0.5f, 0.5f}, {}, {600, 400}).gameObject();
    auto& closable = popup.AddComponent<Closable>();
    closable.base = base;
    // The name is held by copy because the handler runs long after this call has returned. The
    // popup is held by reference: the handler sits in a component of that very object.
    closable.onBack = [this, name, &popup, base] {
      said.push_back(name);
      if (!base) popup.SetActive(false);
    };
    return popup;
  }
  // The name serves as object name, label and log entry. The "click " prefix keeps a button's
  // entry apart from a popup's in the shared list.
  Button& MakeButton(GameObject& parent, std::string name, Vec2 at) {
    Button& button = UiBuilder::CreateButton(parent, name, {}, name, {0.5f, 0.5f}, at, {120, 60});
    button.onClick.AddListener([this, name] { said.push_back("click " + name); });
    return button;
  }
  // Down and up land in separate frames, so whatever acts on the release has happened too when
  // this returns.
  void Press(Key key) {
    input->InjectKey(key, true);
    Frames(1);
    input->InjectKey(key, false);
    Frames(1);
  }
  // An empty string stands for no focus, so tests can compare it with a name without a null check.
  std::string Focused() {
    const Button* b = FocusNavigator::Of(engine).focused();
    return b ? b->gameObject().name() : "";
  }
  Canvas* canvas = nullptr;
  std::vector<std::string> said;
};

TEST_F(KeyboardUiTest, TheBackKeyClosesTheTopmostPopupFirstAndTheBaseOnlyWhenNothingElseIsOpen) {
  Popup("screen", true);
  GameObject& settings = Popup("settings");
  GameObject& lives = Popup("lives");
  lives.SetActive(false);
  Frames(1);
  lives.SetActive(true);  // opened after the settings: above them
  // The first press hides lives, the second hides settings, and the third reaches the base, which
  // only logs.
  Press(Key::Escape);
  Press(Key::Escape);
  Press(Key::Escape);
  EXPECT_EQ(said, (std::vector<std::string>{"lives", "settings", "screen"}));
  EXPECT_FALSE(settings.activeSelf());

  // A pad's B and Back are the back key too.
  said.clear();
  input->InjectPadButton(PadButton::B, true);
  Frames(1);
  // B goes up in the same frame in which Back goes down. Each button counts once, on its way down,
  // hence two entries for the base.
  input->InjectPadButton(PadButton::B, false);
  input->InjectPadButton(PadButton::Back, true);
  Frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"screen", "screen"}));
}

TEST_F(KeyboardUiTest, APopupThatMayNotCloseYetSwallowsTheBackKey) {
  Popup("screen", true);
  GameObject& ad = Popup("ad");
  bool counting = true;
  // The flag is captured by reference, so changing it further down changes the answer without
  // setting the callback again.
  ad.GetComponent<Closable>()->mayClose = [&counting] { return !counting; };
  Frames(1);
  Press(Key::Escape);
  EXPECT_TRUE(said.empty()) << "neither the ad nor what lies below it";
  counting = false;
  Press(Key::Escape);
  // One press closes one popup: the ad hides itself, and the screen below would need another
  // press.
  EXPECT_EQ(said, (std::vector<std::string>{"ad"}));
}

TEST_F(KeyboardUiTest, ArrowsMoveTheFocusToTheNearestButtonThatWayAndEnterClicksIt) {
  GameObject& screen = Popup("screen", true);
  // Two columns: a b / c d, and a disabled e below c.
  MakeButton(screen, "a", {-100, 100});
  MakeButton(screen, "b", {100, 100});
  MakeButton(screen, "c", {-100, 0});
  MakeButton(screen, "d", {100, 0});
  MakeButton(screen, "e", {-100, -100}).SetInteractable(false);
  Frames(1);
  EXPECT_EQ(Focused(), "a") << "the first button of the open screen";
  struct Step {
    Key key;
    const char* focus;
  };
  // Each step starts from the focus the last one left: a, right to b, down to d, then A acts as
  // left and gives c. S acts as down but finds only the disabled e, and Left from a finds nothing,
  // so both leave the focus where it is.
  const Step steps[] = {{Key::Right, "b"}, {Key::Down, "d"}, {Key::A, "c"}, {Key::S, "c"} /* e is disabled */,
                        {Key::Up, "a"},    {Key::Left, "a"}};
  for (const Step& step : steps) {
    Press(step.key);
    EXPECT_EQ(Focused(), step.focus) << static_cast<int>(step.key);
  }
  // Enter clicks a, where the steps ended. The pad then moves the focus to b before its A button
  // goes down.
  Press(Key::Enter);
  input->InjectPadButton(PadButton::DpadRight, true);
  Frames(1);
  input->InjectPadButton(PadButton::DpadRight, false);
  input->InjectPadButton(PadButton::A, true);
  Frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"click a"}))
      << "a pad's A presses; the click comes when it is let go";
  input->InjectPadButton(PadButton::A, false);
  Frames(1);
  EXPECT_EQ(said, (std::vector<std::string>{"click a", "click b"}));
}

TEST_F(KeyboardUiTest, TheFocusStaysInsideTheTopmostPopupAndComesBackWhenItCloses) {
  GameObject& screen = Popup("screen", true);
  MakeButton(screen, "play", {0, 100});
  MakeButton(screen, "setting", {0, 0});
  GameObject& quit = Popup("quit");
  // Closed while the first frames run, so the screen takes the focus first and there is a place to
  // come back to.
  quit.SetActive(false);
  MakeButton(quit, "leave", {-100, 0});
  Button& stay = MakeButton(quit, "stay", {100, 0});
  // Overrules the order of creation: leave was made first, yet the popup opens with the focus on
  // stay.
  quit.GetComponent<Closable>()->firstFocus = stay;
  Frames(1);
  Press(Key::Down);
  EXPECT_EQ(Focused(), "setting");
  quit.SetActive(true);
  Frames(1);
  EXPECT_EQ(Focused(), "stay");
  // Both buttons of the popup lie at the same height, so Down finds nothing and the focus stays on
  // stay; Left then moves it to leave.
  Press(Key::Down);
  Press(Key::Left);
  EXPECT_EQ(Focused(), "leave") << "the buttons below the popup are out of reach";
  Press(Key::Escape);
  EXPECT_EQ(Focused(), "setting") << "where it was before the popup opened";
}

TEST_F(KeyboardUiTest, AFocusedButtonThatKeysNoLongerReachGivesTheFocusToTheFirstThatTheyDo) {
  // One way of putting the focused button out of reach. The second argument is used by the case
  // that moves the button to another parent.
  struct Case {
    const char* how;
    std::function<void(Button& focused, GameObject& elsewhere)> takeAway;
  };
  const std::vector<Case> cases{
      {"not interactable", [](Button& b, GameObject&) { b.SetInteractable(false); }},
      {"disabled", [](Button& b, GameObject&) { b.SetEnabled(false); }},
      {"hidden", [](Button& b, GameObject&) { b.gameObject().SetActive(false); }},
      {"moved off the screen", [](Button& b, GameObject& away) { b.gameObject().SetParent(&away); }},
      {"destroyed", [this](Button& b, GameObject&) { engine.Destroy(b.gameObject()); }},
  };
  for (const Case& c : cases) {
    GameObject& screen = Popup("screen", true);
    // A child of the canvas beside the screen, not under it, so a button moved here has left the
    // open screen.
    GameObject& elsewhere =
        UiBuilder::CreateRect(canvas->gameObject(), "elsewhere", {}, {}, {10, 10}).gameObject();
    MakeButton(screen, "first", {0, 100});
    Button& second = MakeButton(screen, "second", {0, 0});
    Frames(1);
    // The focus starts on first, so it has to be moved to second before losing second can show as
    // a change.
    Press(Key::Down);
    ASSERT_EQ(Focused(), "second") << c.how;
    c.takeAway(second, elsewhere);
    Frames(2);
    EXPECT_EQ(Focused(), "first") << c.how;
    // Clears both objects and runs a frame, so the next case starts without leftovers of the same
    // names.
    engine.Destroy(screen);
    engine.Destroy(elsewhere);
    Frames(1);
  }
}

// Nothing on the screen takes the focus until a button "late" comes within reach of the keys; it must get the
// focus however it came, also after the screen's buttons changed while none was reachable.
TEST_F(KeyboardUiTest, AScreenThatKeysReachNothingOnGivesTheFocusToTheFirstButtonThatComesWithinReach) {
  // After the first step the focus must be empty for two frames; after the second, late must have
  // it within one.
  struct Case {
    const char* how;
    std::function<void(GameObject& screen, GameObject& elsewhere)> before;  // leaves "late" out of reach
    std::function<void(GameObject& screen, GameObject& elsewhere)> bring;
  };
  // Looks the button up on each call, because a step is handed only the two parents and not the
  // button an earlier step made.
  const auto late = [](GameObject& screen) { return screen.FindChild("late")->GetComponent<Button>(); };
  const std::vector<Case> cases{
      {"made", [](GameObject&, GameObject&) {},
       [this](GameObject& s, GameObject&) { MakeButton(s, "late", {}); }},
      {"shown", [&](GameObject& s, GameObject&) { MakeButton(s, "late", {}).gameObject().SetActive(false); },
       [&](GameObject& s, GameObject&) { s.FindChild("late")->SetActive(true); }},
      {"moved in", [this](GameObject&, GameObject& away) { MakeButton(away, "late", {}); },
       [](GameObject& s, GameObject& away) { away.FindChild("late")->SetParent(&s); }},
      {"made interactable",
       [&](GameObject& s, GameObject&) { MakeButton(s, "late", {}).SetInteractable(false); },
       [&](GameObject& s, GameObject&) { late(s)->SetInteractable(true); }},
      {"enabled", [&](GameObject& s, GameObject&) { MakeButton(s, "late", {}).SetEnabled(false); },
       [&](GameObject& s, GameObject&) { late(s)->SetEnabled(true); }},
      {"its group shown",
       [this](GameObject& s, GameObject&) {
         // The button itself stays active and interactable throughout; only its parent is hidden
         // and shown.
         GameObject& group = UiBuilder::CreateRect(s, "group", {}, {}, {10, 10}).gameObject();
         MakeButton(group, "late", {});
         group.SetActive(false);
       },
       [](GameObject& s, GameObject&) { s.FindChild("group")->SetActive(true); }},
      {"after another was destroyed",
       [&](GameObject& s, GameObject&) {
         // Neither button can be reached, so one is destroyed while nothing holds the focus. The
         // frame in between lets both exist for a while before that.
         MakeButton(s, "gone", {}).SetInteractable(false);
         MakeButton(s, "late", {}).SetInteractable(false);
         Frames(1);
         engine.Destroy(*s.FindChild("gone"));
       },
       [&](GameObject& s, GameObject&) { late(s)->SetInteractable(true); }},
      {"after its own was taken",
       [&](GameObject& s, GameObject&) {
         GameObject& group = UiBuilder::CreateRect(s, "group", {}, {}, {10, 10}).gameObject();
         Button& button = MakeButton(group, "late", {});
         Frames(1);
         // Takes only the Button component. The object named late stays, and the second step gives
         // it a new one.
         button.gameObject().RemoveComponent(button);
       },
       [&](GameObject& s, GameObject&) { s.FindChild("group/late")->AddComponent<Button>(); }},
  };
  for (const Case& c : cases) {
    GameObject& screen = Popup("screen", true);
    GameObject& elsewhere =
        UiBuilder::CreateRect(canvas->gameObject(), "elsewhere", {}, {}, {10, 10}).gameObject();
    c.before(screen, elsewhere);
    Frames(2);
    // Without this a case whose button was within reach all along would pass for the wrong reason.
    ASSERT_EQ(Focused(), "") << c.how;
    c.bring(screen, elsewhere);
    Frames(1);
    EXPECT_EQ(Focused(), "late") << c.how;
    engine.Destroy(screen);
    engine.Destroy(elsewhere);
    Frames(1);
  }
  // A button being taken away is out of reach at once, before it is gone.
  GameObject& screen = Popup("screen", true);
  Button& taken = MakeButton(screen, "taken", {});
  Frames(1);
  ASSERT_EQ(Focused(), "taken");
  taken.gameObject().RemoveComponent(taken);
  EXPECT_TRUE(FocusNavigator::Of(engine).Reachable(engine).empty());
}

TEST_F(KeyboardUiTest, TheFocusIsDrawnWhileKeysWereUsedLastAndTheMouseShowsWhatItHovers) {
  GameObject& screen = Popup("screen", true);
  Button& play = MakeButton(screen, "play", {0, 0});
  Button& other = MakeButton(screen, "other", {0, -200});
  Frames(1);
  // No key has been pressed yet: the focus is shown from the start, until the mouse is used.
  EXPECT_TRUE(FocusNavigator::Of(engine).showFocus());
  const RgbaImage withFocus = render->Capture(engine);
  const ScreenRect r = play.GetComponent<RectTransform>()->screenRect();
  // Just outside the button's own rectangle: the frame's colour.
  const auto at = [&](const RgbaImage& image) {
    // Screen y grows downwards, so this is the middle of the button's width, 6 pixels above its
    // top edge.
    return PixelAt(image, static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y - 6));
  };
  constexpr std::uint32_t kFrame = 0xFFD63CFF;  // the focus colour
  EXPECT_EQ(at(withFocus), kFrame);

  const ScreenRect o = other.GetComponent<RectTransform>()->screenRect();
  // The other button lies 200 units below, so the pointer never touches play, whose frame is
  // looked for again at the end.
  input->InjectHover({o.x + o.w / 2, o.y + o.h / 2});
  input->InjectClick({o.x + o.w / 2, o.y + o.h / 2});
  Frames(1);
  EXPECT_TRUE(other.hovered());
  EXPECT_FALSE(play.hovered());
  EXPECT_FALSE(FocusNavigator::Of(engine).showFocus()) << "hidden after the mouse was used";
  EXPECT_NE(at(render->Capture(engine)), kFrame);
}

}  // namespace
}  // namespace orv
