#include <gtest/gtest.h>

#include "combat/FacingAngle.h"
#include "combat/TankDirection.h"

namespace orv {
namespace {

struct Way {
  TankDirection direction;
  int index;  // the number the controls and bullets use
  TankDirection opposite;
  Vec2 unit;
  float degrees;  // the tank's facing angle
};
constexpr Way kWays[] = {
    {TankDirection::Up, 0, TankDirection::Down, {0, 1}, 0},
    {TankDirection::Down, 1, TankDirection::Up, {0, -1}, 180},
    {TankDirection::Right, 2, TankDirection::Left, {1, 0}, 270},
    {TankDirection::Left, 3, TankDirection::Right, {-1, 0}, 90},
};

TEST(TankDirection, NumbersOppositesVectorsAndFacingAngles) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.index);
    EXPECT_EQ(IndexOf(way.direction), way.index);
    EXPECT_EQ(TankDirectionOf(way.index), way.direction);
    EXPECT_EQ(Opposite(way.direction), way.opposite);
    EXPECT_EQ(UnitVector(way.direction).x, way.unit.x);
    EXPECT_EQ(UnitVector(way.direction).y, way.unit.y);
    EXPECT_EQ(FacingDegrees(way.direction), way.degrees);
    EXPECT_EQ(DirectionOfFacing(way.degrees), way.direction);
    // A tank's angle read back a hair off its quarter turn, or a turn further round, is still that way.
    EXPECT_EQ(DirectionOfFacing(way.degrees - 0.0002f), way.direction);
    EXPECT_EQ(DirectionOfFacing(way.degrees - 360), way.direction);
  }
}

TEST(TankDirection, NumbersAndAnglesBetweenTheWaysAreNone) {
  for (int index : {-1, 4, 6}) EXPECT_EQ(TankDirectionOf(index), std::nullopt) << index;
  for (float degrees : {45.0f, 135.0f, 89.4f, 300.0f})
    EXPECT_EQ(DirectionOfFacing(degrees), std::nullopt) << degrees;
}

}  // namespace
}  // namespace orv
