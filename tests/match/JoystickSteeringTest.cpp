#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

struct Screen {
  int width;
  int height;
};

// A press on the battle's joystick: where on the ring (a direction from the centre, pressed at 90 % of the
// radius; none: the centre) and the way the tank then drives ("" = it does not move). Diagonal pushes drive
// sideways: the reader lets a horizontal push win.
struct Press {
  const char* name;
  Vec2 towards;
  const char* drives;
};

constexpr float kDiagonal = 0.70710678f;
constexpr Press kPresses[] = {
    {"centre", {0, 0}, ""},
    {"right", {1, 0}, "right"},
    {"up-right", {kDiagonal, kDiagonal}, "right"},
    {"up", {0, 1}, "up"},
    {"up-left", {-kDiagonal, kDiagonal}, "left"},
    {"left", {-1, 0}, "left"},
    {"down-left", {-kDiagonal, -kDiagonal}, "left"},
    {"down", {0, -1}, "down"},
    {"down-right", {kDiagonal, -kDiagonal}, "right"},
};

// A finger or the mouse on the battle's joystick, on 16:9 and 4:3 screens: the push is read from the ring's
// centre whatever the widget's anchor and pivot, and the knob stays inside the ring.
class JoystickSteering : public MatchFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartBattle(TestMap());
    StopWaves();
    engine().Find("HUD")->GetComponent<Canvas>()->UpdateLayout(GetParam().width, GetParam().height);
  }
  GameObject& Stick() { return *engine().Find("HUD")->FindChild("Joystick"); }
  ScreenRect RectOf(const GameObject& object) { return object.GetComponent<RectTransform>()->screenRect(); }
  Vec2 PointOf(const Press& press) {
    const ScreenRect ring = RectOf(Stick());
    // Screen y grows downwards.
    return {ring.x + ring.w / 2 + press.towards.x * 0.9f * ring.w / 2,
            ring.y + ring.h / 2 - press.towards.y * 0.9f * ring.h / 2};
  }
  static std::string WayOf(Vec2 moved) {
    if (std::fabs(moved.x) < 0.05f && std::fabs(moved.y) < 0.05f) return "";
    if (std::fabs(moved.x) > std::fabs(moved.y)) return moved.x > 0 ? "right" : "left";
    return moved.y > 0 ? "up" : "down";
  }
};

TEST_P(JoystickSteering, DrivesTheWayItIsPushedFromTheRingsCentre) {
  InputSystem& input = *engine().GetSystem<InputSystem>();
  const Joystick& joystick = *Stick().GetComponent<Joystick>();
  for (const Press& press : kPresses) {
    SCOPED_TRACE(press.name);
    PlacePlayer({0.3f, 1.5f}, 0);
    Frames(2);
    const Vec2 start = PlayerAt();
    const Vec2 at = PointOf(press);
    input.InjectPointer(0, PointerPhase::Down, at);
    Frames(1);
    const Vec2 push = joystick.Direction();
    EXPECT_NEAR(push.x, 0.9f * press.towards.x, 0.01f);
    EXPECT_NEAR(push.y, 0.9f * press.towards.y, 0.01f);
    EXPECT_TRUE(joystick.isHeld());
    RunFor(0.4f);
    const ScreenRect ring = RectOf(Stick());
    const ScreenRect knob = RectOf(*Stick().FindChild("Knob"));
    EXPECT_GE(knob.x, ring.x - 0.5f);
    EXPECT_GE(knob.y, ring.y - 0.5f);
    EXPECT_LE(knob.x + knob.w, ring.x + ring.w + 0.5f);
    EXPECT_LE(knob.y + knob.h, ring.y + ring.h + 0.5f);
    EXPECT_EQ(WayOf(PlayerAt() - start), press.drives);
    input.InjectPointer(0, PointerPhase::Up, at);
    Frames(2);
    EXPECT_FALSE(joystick.isHeld());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, JoystickSteering, ::testing::Values(Screen{1280, 720}, Screen{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace orv::test
