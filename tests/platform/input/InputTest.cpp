/*
 * Tests how keys, pad and pointers reach a joystick and a button. Input is injected into the
 * engine's input system and takes effect when a frame runs, so the helpers pair each injection
 * with one frame, and several injections before a frame count as happening together. Joystick
 * values point up for positive y while pointer positions grow downwards, which is why vertical
 * signs flip between the two. Action bindings live in the input system and are looked up when
 * asked for, so rebinding changes axes and bound buttons without rebuilding them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/ButtonKeyBinding.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "support/PresentationTest.h"

namespace orv {
namespace {

// A 200-unit joystick centred at (200, 520) on the 1280 × 720 screen, and a fire button bound to the keys.
class InputTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    Canvas& canvas = UiBuilder::CreateCanvas(engine, "Canvas");
    Image& base = UiBuilder::CreateImage(canvas.gameObject(), "Joystick", {}, {0, 0}, {100, 100}, {200, 200});
    // The pivot moves to the middle after creation, so the position is set again to put the
    // centre, and not a corner, at (200, 200) from the bottom left. On a screen 720 high that is y
    // 520 in pointer coordinates, which is kCentre.
    base.rectTransform()->pivot = {0.5f, 0.5f};
    base.rectTransform()->SetAnchoredPosition({200, 200});
    joystick = &base.gameObject().AddComponent<Joystick>();
    // Sits 20 units in from the bottom right corner and is 100 units wide and high, so its centre
    // is at (1210, 650), the point the two-finger tests press.
    fire =
        &UiBuilder::CreateButton(canvas.gameObject(), "btnFire", {}, "FIRE", {1, 0}, {-20, 20}, {100, 100});
    // Left without an action, the binding answers to its own keys, which the tests use as Space,
    // Enter and pad button A.
    fire->gameObject().AddComponent<ButtonKeyBinding>();
  }
  Vec2 Value() const { return {joystick->Horizontal(), joystick->Vertical()}; }
  void Key(Key key, bool down) {
    input->InjectKey(key, down);
    Frames(1);
  }
  // The id tells fingers apart: events with the same id belong to one touch from down to up.
  void Pointer(PointerPhase phase, Vec2 at, int id = 0) {
    input->InjectPointer(id, phase, at);
    Frames(1);
  }
  static constexpr Vec2 kCentre{200, 520};
  Joystick* joystick = nullptr;
  Button* fire = nullptr;
};

TEST_F(InputTest, DraggingTheStickGivesItsDirectionWhileHeld) {
  EXPECT_FALSE(joystick->isHeld());
  Pointer(PointerPhase::Down, kCentre);
  EXPECT_TRUE(joystick->isHeld());
  // Held and pushed are separate things: a finger resting on the centre holds the stick while its
  // value is zero.
  EXPECT_EQ(Value(), (Vec2{0, 0}));
  Pointer(PointerPhase::Move, {kCentre.x - 300, kCentre.y});  // far past the rim: full left
  EXPECT_EQ(Value(), (Vec2{-1, 0}));
  EXPECT_TRUE(joystick->isHeld());
  // The stick's radius is 100, half its size, so an offset of 50 gives 0.5. The push is shorter
  // than the rim and is not scaled.
  Pointer(PointerPhase::Move, {kCentre.x + 50, kCentre.y - 50});  // half way up and right, screen y down
  EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5f);
  EXPECT_NEAR(joystick->Vertical(), 0.5f, 1e-5f);
  Pointer(PointerPhase::Up, {kCentre.x + 50, kCentre.y - 50});
  EXPECT_FALSE(joystick->isHeld());
  EXPECT_EQ(Value(), (Vec2{0, 0}));
}

TEST_F(InputTest, DeadZoneAndAxisLimits) {
  joystick->deadZone = 0.2f;
  // 15 of 100 is 0.15, inside the dead zone of 0.2, so the value stays at zero although the stick
  // is held.
  Pointer(PointerPhase::Down, {kCentre.x + 15, kCentre.y});
  EXPECT_EQ(Value(), (Vec2{0, 0}));
  EXPECT_TRUE(joystick->isHeld());
  // The offset (0.3, 1) has a length of about 1.044, beyond the rim, so it is scaled back to
  // length 1 and the vertical part becomes about -0.958.
  Pointer(PointerPhase::Move, {kCentre.x + 30, kCentre.y + 100});
  EXPECT_NEAR(joystick->Vertical(), -1 / std::sqrt(1 + 0.09f), 1e-5f);
  // The unused axis is dropped before the length is limited. The other way round, the offset (0.3,
  // 1.01) would give about 0.285 and not the full 0.3. The value also shows that a push past the
  // dead zone is not rescaled.
  joystick->axes = Joystick::Axes::Horizontal;
  Pointer(PointerPhase::Move, {kCentre.x + 30, kCentre.y + 101});
  EXPECT_EQ(Value(), (Vec2{0.3f, 0}));
}

TEST_F(InputTest, KeysAndThePadDriveTheSameValuesAsADrag) {
  struct Case {
    // The fixture's helper named Key hides the enum of the same name, so the type needs its
    // namespace here. Key::Left still works, because a name before :: is not looked up as a
    // function.
    orv::Key key;
    Vec2 drag;  // screen offset that gives the same push
  };
  for (const Case& c : {Case{Key::Left, {-100, 0}}, Case{Key::A, {-100, 0}}, Case{Key::Right, {100, 0}},
                        Case{Key::D, {100, 0}}, Case{Key::Up, {0, -100}}, Case{Key::W, {0, -100}},
                        Case{Key::Down, {0, 100}}, Case{Key::S, {0, 100}}}) {
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Move, kCentre + c.drag);
    const Vec2 dragged = Value();
    // The finger lifts before the key goes down, so the next value comes from the key alone.
    Pointer(PointerPhase::Up, kCentre + c.drag);
    Key(c.key, true);
    EXPECT_EQ(Value(), dragged) << static_cast<int>(c.key);
    EXPECT_TRUE(joystick->isHeld());
    Key(c.key, false);
    EXPECT_FALSE(joystick->isHeld());
  }
  Key(Key::Left, true);
  Key(Key::Up, true);
  // Two keys would make (-1, 1), longer than a full push, so the pair is scaled to length 1, about
  // 0.707 on each axis. Diagonals are thus no faster than straight pushes.
  EXPECT_NEAR(joystick->Horizontal(), -std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(joystick->Vertical(), std::sqrt(0.5f), 1e-5f);
  Key(Key::Left, false);
  Key(Key::Up, false);

  input->InjectPadStick({0.1f, 0.1f});  // inside the pad's dead zone
  Frames(1);
  EXPECT_FALSE(joystick->isHeld());
  input->InjectPadStick({-1, 0});
  Frames(1);
  EXPECT_EQ(Value(), (Vec2{-1, 0}));
  EXPECT_EQ(input->GetAxisRaw("Horizontal"), -1);
  // An unknown axis name reads as 0 and does not fail.
  EXPECT_EQ(input->GetAxisRaw("Sideways"), 0);
}

// The axes read the direction actions as bound now: a rebound key steers, the key it replaced does not.
TEST_F(InputTest, RebindingADirectionMovesItsAxis) {
  // Setting keys replaces the whole list, so Left loses both the arrow and A. Right is not
  // touched, which the case for D below relies on.
  input->SetActionKeys("Left", {Key::J});
  input->SetActionKeys("Up", {Key::I, Key::Num8});
  EXPECT_EQ(input->ActionKeys("Left"), std::vector<orv::Key>{Key::J});
  struct Case {
    orv::Key key;
    Vec2 axes;
  };
  for (const Case& c : {Case{Key::J, {-1, 0}}, Case{Key::Left, {0, 0}}, Case{Key::A, {0, 0}},
                        Case{Key::Num8, {0, 1}}, Case{Key::Up, {0, 0}}, Case{Key::D, {1, 0}}}) {
    Key(c.key, true);
    EXPECT_EQ((Vec2{input->GetAxisRaw("Horizontal"), input->GetAxisRaw("Vertical")}), c.axes)
        << static_cast<int>(c.key);
    EXPECT_EQ(input->GetAction("Left"), c.key == Key::J) << static_cast<int>(c.key);
    Key(c.key, false);
  }
  // A key held while its direction is bound elsewhere stops steering at once.
  Key(Key::J, true);
  // No frame runs between this and the check, and J is still down: the axis has to consult the new
  // binding at the time of the call.
  input->SetActionKeys("Left", {Key::K});
  EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0);
}

TEST_F(InputTest, SpaceEnterAndPadAPressAndReleaseTheFireButton) {
  std::vector<std::string> events;
  fire->onPress.AddListener([&] { events.push_back("press"); });
  fire->onRelease.AddListener([&] { events.push_back("release"); });
  fire->onClick.AddListener([&] { events.push_back("click"); });
  Key(Key::Space, true);
  EXPECT_TRUE(fire->pressed());
  Key(Key::Space, false);
  Key(Key::Enter, true);
  Key(Key::Enter, false);
  // Both changes wait for the same frame, at whose end the button is up again. Comparing the state
  // before and after would miss the press.
  input->InjectPadButton(PadButton::A, true);
  input->InjectPadButton(PadButton::A, false);  // down and up within one frame
  Frames(1);
  const std::vector<std::string> once{"press", "release", "click"};
  std::vector<std::string> expected;
  // Three ways of pressing, each expected to give the same three events in the same order.
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(events, expected);
  // Held by a key and a finger at once, it releases when the last one lets go.
  events.clear();
  Key(Key::Space, true);
  // The finger joins a press that is already running, so it adds no second press event; the list
  // below holds just one.
  Pointer(PointerPhase::Down, {1210, 650}, 3);
  Key(Key::Space, false);
  EXPECT_TRUE(fire->pressed());
  Pointer(PointerPhase::Up, {1210, 650}, 3);
  EXPECT_EQ(events, once);  // the finger lifted over the button clicks it
}

// An action goes down and up in the frames its keys do, and in no other, whatever else changed then.
TEST_F(InputTest, AnActionIsDownAndUpOnlyInTheFramesItsKeysAre) {
  input->SetActionKeys("Pause", {Key::P, Key::Escape});
  // Reads the pair (went down, went up) for the current frame.
  const auto seen = [&] { return std::pair{input->GetActionDown("Pause"), input->GetActionUp("Pause")}; };
  Key(Key::P, true);
  EXPECT_EQ(seen(), std::pair(true, false));
  Frames(1);
  EXPECT_EQ(seen(), std::pair(false, false));
  Key(Key::Q, true);  // another key's change
  EXPECT_EQ(seen(), std::pair(false, false));
  Key(Key::P, false);
  EXPECT_EQ(seen(), std::pair(false, true));
  // A pad button marks the frame as one with changes, but it is not among the keys of Pause.
  input->InjectPadButton(PadButton::A, true);
  Frames(1);
  EXPECT_EQ(seen(), std::pair(false, false));
}

// A binding that names an action follows the action's keys as bound now, and the action it names now; an
// action bound to nothing leaves the binding its own keys.
TEST_F(InputTest, AButtonBoundToAnActionFollowsItsRebinding) {
  auto* binding = fire->GetComponent<ButtonKeyBinding>();
  input->SetActionKeys("Jump", {Key::J});
  int presses = 0;
  fire->onPress.AddListener([&] { ++presses; });
  struct Step {
    const char* action;
    // The steps build on each other, as a binding set in one stays for the next. Space works while
    // Shoot has no keys, stops once Shoot is bound to F, and F then gives way to G in the same
    // manner.
    orv::Key shootBoundTo;  // Unknown: "Shoot" left as it is
    orv::Key key;
    bool presses;
  };
  for (const Step& step :
       {Step{"Shoot", Key::Unknown, Key::Space, true}, Step{"Shoot", Key::F, Key::Space, false},
        Step{"Shoot", Key::Unknown, Key::F, true}, Step{"Shoot", Key::G, Key::F, false},
        Step{"Shoot", Key::Unknown, Key::G, true}, Step{"Jump", Key::Unknown, Key::G, false},
        Step{"Jump", Key::Unknown, Key::J, true}}) {
    binding->action = step.action;
    // The new keys are set before the press and without a frame between, so the binding has to
    // pick them up by itself. When the action changes to Jump, G goes quiet although Shoot still
    // has it.
    if (step.shootBoundTo != Key::Unknown) input->SetActionKeys("Shoot", {step.shootBoundTo});
    const int before = presses;
    Key(step.key, true);
    Key(step.key, false);
    EXPECT_EQ(presses - before, step.presses ? 1 : 0) << step.action << " " << static_cast<int>(step.key);
  }
}

TEST_F(InputTest, StickAndFireWorkWithTwoFingersAtOnce) {
  int shots = 0;
  fire->onPress.AddListener([&] { ++shots; });
  Pointer(PointerPhase::Down, kCentre, 1);
  Pointer(PointerPhase::Move, {kCentre.x + 100, kCentre.y}, 1);
  Pointer(PointerPhase::Down, {1210, 650}, 2);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(Value(), (Vec2{1, 0}));
  // Lifting the firing finger must end its own touch and leave the stick held by finger 1.
  Pointer(PointerPhase::Up, {1210, 650}, 2);
  EXPECT_TRUE(joystick->isHeld());
  Pointer(PointerPhase::Up, {kCentre.x + 100, kCentre.y}, 1);
  EXPECT_FALSE(joystick->isHeld());
}

TEST_F(InputTest, KeyStatesLastForTheirFrame) {
  input->InjectKey(Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(input->backKeyDown());
  EXPECT_TRUE(input->GetKey(Key::Escape));
  Frames(1);
  // The down state lasts for one frame, while the key still counts as held until it is released.
  EXPECT_FALSE(input->backKeyDown());
  EXPECT_TRUE(input->GetKey(Key::Escape));
  input->InjectKey(Key::Escape, false);
  Frames(1);
  EXPECT_TRUE(input->GetKeyUp(Key::Escape));
  EXPECT_FALSE(input->GetKey(Key::Escape));
}

TEST_F(InputTest, AFrameTellsWhetherAKeyOrAPadButtonWentDownOrUp) {
  struct Case {
    const char* what;
    std::function<void(InputSystem&)> inject;
    bool changed;
  };
  // The order matters, since each case starts from the keys the one before left behind: the
  // repeated down needs Left to be held already, and the repeated up needs it to be loose. Repeats
  // change nothing and so do not count.
  const std::vector<Case> cases{
      {"nothing", [](InputSystem&) {}, false},
      {"key down", [](InputSystem& in) { in.InjectKey(Key::Left, true); }, true},
      {"the held key down again", [](InputSystem& in) { in.InjectKey(Key::Left, true); }, false},
      {"key up", [](InputSystem& in) { in.InjectKey(Key::Left, false); }, true},
      {"the loose key up again", [](InputSystem& in) { in.InjectKey(Key::Left, false); }, false},
      {"pad button down and up",
       [](InputSystem& in) {
         // The button ends the frame as it began it, yet the frame counts as changed, because it
         // is the events that matter and not the final state.
         in.InjectPadButton(PadButton::B, true);
         in.InjectPadButton(PadButton::B, false);
       },
       true},
      {"pointer, stick, hover, wheel, right mouse",
       [](InputSystem& in) {
         // Everything here is input too, but none of it is a key or a pad button, so the flag has
         // to stay false.
         in.InjectClick({640, 360});
         in.InjectPadStick({1, 0});
         in.InjectHover({10, 10});
         in.InjectWheel(1);
         in.InjectRightMouse(PointerPhase::Down, {10, 10});
       },
       false},
  };
  for (const Case& c : cases) {
    c.inject(*input);
    Frames(1);
    EXPECT_EQ(input->keysChangedThisFrame(), c.changed) << c.what;
  }
  // What went down or up is over with the frame after.
  Key(Key::Space, true);
  Frames(1);
  EXPECT_FALSE(input->keysChangedThisFrame());
  EXPECT_FALSE(input->GetKeyDown(Key::Space));
  EXPECT_TRUE(input->GetKey(Key::Space));
}

}  // namespace
}  // namespace orv
