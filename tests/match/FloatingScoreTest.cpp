/*
 * Kills an enemy in a corner block of the field and checks that the "100" label raised by the kill
 * stays inside the field's edges. Each corner supplies the two positions and a facing; the test
 * fires, steps frames until the label exists, then compares its screen rectangle with the field's
 * edges as the main camera projects them.
 */
#include <gtest/gtest.h>

#include "battlefield/BattlefieldPlacement.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// A kill in a corner block of the field: the enemy there, the player two blocks away shooting at it.
struct Corner {
  const char* name;
  Vec2 enemy;
  Vec2 player;
  // 0 shoots up the field and 180 down: the player on row 4 fires up at row 0, the one on row 8
  // fires down at row 12.
  float facing;
};

class FloatingScore : public MatchFixture, public ::testing::WithParamInterface<Corner> {};

TEST_P(FloatingScore, StaysInsideTheFieldAtTheEdges) {
  const Corner& c = GetParam();
  StartBattle(TestMap());
  StopWaves();
  PlaceEnemy(1, c.enemy, 0);
  PlacePlayer(c.player, c.facing);
  Frames(2);
  Fire();
  GameObject* label = nullptr;
  // The bullet needs time to arrive, so the label is polled for up to 60 frames and measured in
  // the first frame that has it.
  for (int frame = 0; frame < 60 && !label; ++frame) {
    Frames(1);
    label = engine().Find("TxtPointText");
  }
  ASSERT_NE(label, nullptr) << "the enemy was not killed";
  EXPECT_EQ(label->GetComponent<Text>()->text, "100");
  label->GetComponentInParent<Canvas>()->UpdateLayout();
  const ScreenRect r = label->GetComponent<RectTransform>()->screenRect();

  const Camera& camera = *Camera::Main(engine());
  const Vec2 topLeft = camera.WorldToScreenPoint({P::kLeft, P::kTop});
  const Vec2 bottomRight = camera.WorldToScreenPoint({P::kRight, P::kBottom});
  // Screen y grows downwards, so the top edge is the lower bound; half a pixel is left for
  // rounding.
  EXPECT_GE(r.x, topLeft.x - 0.5f);
  EXPECT_GE(r.y, topLeft.y - 0.5f);
  EXPECT_LE(r.x + r.w, bottomRight.x + 0.5f);
  EXPECT_LE(r.y + r.h, bottomRight.y + 0.5f);
  // Still near the kill: within a block and a half of the enemy's centre.
  const Vec2 kill = camera.WorldToScreenPoint(c.enemy);
  const float near = 1.5f * P::kBlock * camera.pixelsPerUnit();
  EXPECT_NEAR(r.x + r.w / 2, kill.x, near);
  EXPECT_NEAR(r.y + r.h / 2, kill.y, near);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, FloatingScore,
    ::testing::Values(Corner{"TopLeft", P::BlockCentre(0, 0), P::BlockCentre(4, 0), 0},
                      Corner{"TopRight", P::BlockCentre(0, 12), P::BlockCentre(4, 12), 0},
                      Corner{"BottomLeft", P::BlockCentre(12, 0), P::BlockCentre(8, 0), 180},
                      Corner{"BottomRight", P::BlockCentre(12, 12), P::BlockCentre(8, 12), 180}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
