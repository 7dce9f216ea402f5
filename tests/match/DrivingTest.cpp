#include <gtest/gtest.h>

#include <cmath>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVTankController.h"
#include "combat/TankTemplates.h"
#include "match/GRIVTankManager.h"
#include "platform/tilemap/Tilemap.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// One step of a level-1 tank: 1.8 × 0.04.
constexpr float kStep = 0.072f;

class DrivingTest : public BattleFixture {
 protected:
  // Holds a key for `seconds` and lets go; returns how far the tank went while it was held.
  Vec2 Drive(orv::Key key, float seconds) {
    const Vec2 from = PlayerAt();
    Key(key, true);
    RunFor(seconds);
    const Vec2 moved = PlayerAt() - from;
    Key(key, false);
    return moved;
  }
};

TEST_F(DrivingTest, TheSceneBuildsTheMapAndPutsThePlayersTankAtItsStart) {
  StartBattle(TestMap().Block(TILE_DATA::STEEL, 0, 0).HeadquartersWall());
  EXPECT_EQ(PlayerAt(), P::kPlayerStart.xy());
  ASSERT_NE(Map().Layer("Steel"), nullptr);
  EXPECT_EQ(Map().Layer("Steel")->usedTileCount(), 4);
  EXPECT_EQ(Map().Layer("Brick + Eagle")->usedTileCount(), 8 * 6 - 4 * 4);
  EXPECT_EQ(Player().layer(), 15);
}

TEST_F(DrivingTest, ALevelOneTankHeldUpMovesTwoPointFourUnitsASecondAndStopsWithinAStep) {
  StartBattle(TestMap());
  const Vec2 moved = Drive(Key::Up, 2);
  EXPECT_NEAR(moved.x, 0, 1e-5f);
  EXPECT_NEAR(moved.y, 2 * 2.4f, kStep);

  // Released: at most one step more (the one already asked of the body), then nothing.
  const Vec2 released = PlayerAt();
  RunFor(0.03f + 0.02f);
  const Vec2 stopped = PlayerAt();
  EXPECT_LE(stopped.y - released.y, kStep + 1e-5f);
  RunFor(0.5f);
  EXPECT_EQ(PlayerAt(), stopped);
  EXPECT_FALSE(Tanks().isMoving);
}

TEST_F(DrivingTest, OnSnowEachStepIsThirtyPercentLonger) {
  // Snow over the whole column the tank drives up, from two blocks above its start.
  TestMap map;
  for (int row = 0; row <= 9; ++row) map.Block(TILE_DATA::SNOW, row, 4);
  StartBattle(map);
  const float plain = Drive(Key::Up, 0.3f).y;  // still below the snow
  RunFor(0.2f);
  PlacePlayer({P::kPlayerStart.x, 0.3f}, 0);  // on the snow
  RunFor(0.1f);
  const float snowy = Drive(Key::Up, 0.3f).y;
  EXPECT_NEAR(snowy / plain, 1.3f, 0.02f);
}

struct Obstacle {
  const char* name;
  TILE_DATA kind;
};

class StoppedBy : public DrivingTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(StoppedBy, TheTankStopsAtTheObstaclesEdge) {
  // The obstacle fills the block two above the player's start (row 10, column 4).
  StartBattle(TestMap().Block(GetParam().kind, 10, 4));
  Drive(Key::Up, 1.5f);
  RunFor(0.1f);
  const float lowerEdge = P::BlockCentre(10, 4).y - P::kBlock / 2;
  EXPECT_NEAR(PlayerAt().y, lowerEdge - TankTemplates::kColliderSize / 2, 0.005f);
  EXPECT_NEAR(PlayerAt().x, P::kPlayerStart.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Terrain, StoppedBy,
                         ::testing::Values(Obstacle{"Steel", TILE_DATA::STEEL},
                                           Obstacle{"Water", TILE_DATA::WATER},
                                           Obstacle{"Brick", TILE_DATA::BRICK_01}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, TheOuterWallStopsTheTank) {
  StartBattle(TestMap());
  Drive(Key::Left, 2);
  RunFor(0.1f);
  EXPECT_NEAR(PlayerAt().x, P::kLeft + TankTemplates::kColliderSize / 2, 0.005f);
  Drive(Key::Down, 1);
  RunFor(0.1f);
  EXPECT_NEAR(PlayerAt().y, P::kBottom + TankTemplates::kColliderSize / 2, 0.005f);
}

TEST_F(DrivingTest, TurningSnapsTheTankOntoItsLaneAndHoldingOnNeverDoes) {
  StartBattle(TestMap());
  // 0.1 right of the crossing at x -0.9: turning up pulls it onto the crossing.
  PlacePlayer({P::kPlayerStart.x + 0.1f, P::kPlayerStart.y}, 90);
  Frames(2);
  Key(Key::Up, true);
  Frames(1);
  EXPECT_NEAR(PlayerAt().x, P::kPlayerStart.x, 1e-4f);
  // Pushed off its lane while the same direction is held, it is left there.
  RunFor(0.1f);
  PlacePlayer({P::kPlayerStart.x + 0.05f, PlayerAt().y}, 0);
  RunFor(0.2f);
  EXPECT_NEAR(PlayerAt().x, P::kPlayerStart.x + 0.05f, 1e-4f);
  Key(Key::Up, false);
  Frames(2);
  // Back on its column, somewhere between two rows of crossings: turning right snaps it onto the nearer row.
  PlacePlayer({P::kPlayerStart.x, PlayerAt().y}, 0);
  Frames(2);
  Key(Key::Right, true);
  Frames(1);
  const float offRow = std::fmod(PlayerAt().y - P::kGridOrigin.y + 30.0f, P::kCoarseCell);
  EXPECT_TRUE(offRow < 1e-3f || offRow > P::kCoarseCell - 1e-3f) << PlayerAt().y;
  Key(Key::Right, false);
}

TEST_F(DrivingTest, APushToTheUpperRightDrivesRight) {
  StartBattle(TestMap());
  Key(Key::Up, true);
  Key(Key::Right, true);
  RunFor(0.5f);
  EXPECT_GT(PlayerAt().x, P::kPlayerStart.x + 0.5f);
  EXPECT_NEAR(PlayerAt().y, P::kPlayerStart.y, 1e-4f);
  EXPECT_NEAR(Player().transform().eulerZ(), 270, 1e-3f);
}

}  // namespace
}  // namespace orv::test
