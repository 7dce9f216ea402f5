#include <gtest/gtest.h>

#include "ai/GRIVIntersectionOfLines.h"
#include "ai/GRIVSumPointTileMap.h"
#include "platform/tilemap/Tilemap.h"
#include "support/EngineTest.h"

namespace orv::test {
namespace {

// Cells of 0.3, the grid at `origin`: where a tank at `position` ends up when it turns onto `axis`.
class LaneSnapTest : public EngineTest {
 protected:
  Vec2 Snap(Vec2 position, GRIVEnumDirection axis, Vec2 origin = {0, 0}) {
    GameObject& object = engine.CreateObject("Grid");
    object.transform().SetPosition({origin.x, origin.y, 0});
    auto& grid = object.AddComponent<Tilemap>();
    grid.SetCellSize({0.3f, 0.3f});
    const auto points = GRIVSumPointTileMap::CalcultorPoint(grid, position, axis);
    return GRIVIntersectionOfLines::IntersectionOfTwoLines(points[0], points[1], points[2], points[3]);
  }
};

struct SnapCase {
  const char* name;
  Vec2 position;
  GRIVEnumDirection axis;
  Vec2 expected;
};

class SnapTable : public LaneSnapTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapTable, TheTankLandsOnTheNearestCrossing) {
  for (const Vec2 origin : {Vec2{0, 0}, Vec2{0.3f, 0.6f}}) {
    const SnapCase& c = GetParam();
    const Vec2 at = Snap(c.position + origin, c.axis, origin);
    EXPECT_NEAR(at.x, c.expected.x + origin.x, 1e-4f) << "grid at " << origin.x << ", " << origin.y;
    EXPECT_NEAR(at.y, c.expected.y + origin.y, 1e-4f) << "grid at " << origin.x << ", " << origin.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapTable,
    ::testing::Values(
        // On a crossing: four cells, the first two neighbours; it stays.
        SnapCase{"OnACrossingUp", {0.6f, 0.9f}, GRIVEnumDirection::UP_BOTTOM, {0.6f, 0.9f}},
        SnapCase{"OnACrossingSideways", {0.6f, 0.9f}, GRIVEnumDirection::LEFT_RIGHT, {0.6f, 0.9f}},
        // 0.1 right of a crossing turning up: the edges fall two columns apart; merged towards the nearer
        // side.
        SnapCase{"RightOfACrossing", {0.7f, 0.9f}, GRIVEnumDirection::UP_BOTTOM, {0.6f, 0.9f}},
        SnapCase{"LeftOfACrossing", {0.5f, 0.9f}, GRIVEnumDirection::UP_BOTTOM, {0.6f, 0.9f}},
        // 0.1 above a crossing turning up: three rows with 4, 12 and 6 samples; the two fuller ones win.
        SnapCase{"AboveACrossing", {0.6f, 1.0f}, GRIVEnumDirection::UP_BOTTOM, {0.6f, 0.9f}},
        SnapCase{"BelowACrossingSideways", {0.6f, 0.8f}, GRIVEnumDirection::LEFT_RIGHT, {0.6f, 0.9f}},
        SnapCase{"RightOfACrossingSideways", {0.4f, 0.9f}, GRIVEnumDirection::LEFT_RIGHT, {0.3f, 0.9f}}),
    [](const auto& info) { return std::string(info.param.name); });

// On the battle's grid, a tank pressed into the outer wall snaps onto the outermost lane, not onto the line
// between the wall's cells and the field's.
TEST_F(LaneSnapTest, ALaneNeverLiesInTheOuterWall) {
  GameObject& object = engine.CreateObject("Grid");
  object.transform().SetPosition({0.3f, 0.6f, 0});
  auto& grid = object.AddComponent<Tilemap>();
  grid.SetCellSize({0.3f, 0.3f});
  const struct {
    Vec2 pressed;
    GRIVEnumDirection axis;
    Vec2 lane;
  } cases[] = {{{-3.48f, 4.5f}, GRIVEnumDirection::UP_BOTTOM, {-3.3f, 4.5f}},
               {{4.08f, 1.5f}, GRIVEnumDirection::UP_BOTTOM, {3.9f, 1.5f}},
               {{0.3f, 4.68f}, GRIVEnumDirection::LEFT_RIGHT, {0.3f, 4.5f}},
               {{0.3f, -2.88f}, GRIVEnumDirection::LEFT_RIGHT, {0.3f, -2.7f}},
               {{-3.2f, 4.5f}, GRIVEnumDirection::UP_BOTTOM, {-3.3f, 4.5f}}};
  for (const auto& c : cases) {
    const Vec2 at = GRIVSumPointTileMap::LanePosition(grid, c.pressed, c.axis);
    EXPECT_NEAR(at.x, c.lane.x, 1e-4f) << c.pressed.x << ", " << c.pressed.y;
    EXPECT_NEAR(at.y, c.lane.y, 1e-4f) << c.pressed.x << ", " << c.pressed.y;
  }
}

TEST_F(LaneSnapTest, AnUnknownAxisGivesNoCells) {
  GameObject& object = engine.CreateObject("Grid");
  auto& grid = object.AddComponent<Tilemap>();
  grid.SetCellSize({0.3f, 0.3f});
  const auto points = GRIVSumPointTileMap::CalcultorPoint(grid, {0.5f, 0.5f}, GRIVEnumDirection::UNKNOWN);
  for (const Vec2 p : points) EXPECT_EQ(p, Vec2(0, 0));
}

}  // namespace
}  // namespace orv::test
