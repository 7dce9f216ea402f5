/*
 * Fires real bullets at bricks, steel, the headquarters wall and the eagle in a running battle and
 * checks what they destroy. Shoot places the player's tank beside a block, fires and lets the
 * battle run until the bullet has landed; Gone then reads the block's flags, where true marks a
 * removed piece. The table test also compares these flags with the tiles left in the map layer,
 * since both must agree. A battle has to be started before Shoot, which uses its tank and its
 * match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVEagle.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/TileStrips.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "platform/tilemap/Tilemap.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// The struck block, unless a case names another: row 6, column 5, near the middle, centred at (-0.3, 0.9).
constexpr int kRow = 6;
constexpr int kColumn = 5;
// Blocks are numbered row by row, 13 to a row: this one is 13 * 6 + 5 = 83, and the block just
// above it on the field is 13 less.
constexpr int kBlock = 13 * kRow + kColumn;
constexpr int BlockAt(int row, int column) {
  return 13 * row + column;
}

enum class From { Right, Left, Below, Above };

// Headings are in degrees, counter-clockwise from straight up, and point from the given side
// towards the block: a tank standing on the right must face left, which is 90.
float FacingFrom(From side) {
  switch (side) {
    case From::Right:
      return 90;  // flying left
    case From::Left:
      return 270;
    case From::Below:
      return 0;
    case From::Above:
      return 180;
  }
  return 0;
}

class TileDamageTest : public BattleFixture {
 protected:
  // Puts the player's tank 1.5 from the block's centre on `side`, `across` off its middle, and fires once;
  // returns when the bullet is back in its pool.
  void Shoot(From side, float across, int shots = 1, int block = kBlock) {
    // With the usual block, the right side and `across` 0.3, the centre (-0.3, 0.9) puts the tank
    // at (1.2, 1.2).
    const Vec2 centre = Explosion().ListPositionArrayBrick()[block];
    Vec2 at = centre;
    const bool sideways = side == From::Right || side == From::Left;
    if (sideways) {
      at.x += side == From::Right ? 1.5f : -1.5f;
      at.y = Across(centre.y, across);
    } else {
      at.y += side == From::Above ? 1.5f : -1.5f;
      at.x = Across(centre.x, across);
    }
    PlacePlayer(at, FacingFrom(side));
    Frames(2);
    for (int i = 0; i < shots; ++i) {
      Match().FireBulletPlayer();
      RunFor(0.8f);
      // A bullet still in the air could hold back the next shot, so each must have landed first. A
      // failure here leaves only this helper, not the test that called it.
      ASSERT_EQ(Bullets().BulletsInFlight(Player()), 0u);
    }
  }
  // A coordinate whose distance from `centre` is exactly `offset` in float arithmetic, as the hit rule sees
  // it (the nearest float to centre + offset may miss it by a rounding step).
  static float Across(float centre, float offset) {
    const float near = centre + offset;
    // Only the edge of the middle band needs an exact value; the other offsets in use lie far
    // enough from it that rounding cannot change the outcome.
    if (std::abs(offset) != TileStrips::kMiddle) return near;
    // Tries `near` itself first, then up to 15 neighbouring floats on either side, until the
    // subtraction gives back exactly the offset.
    for (int step = 0; step < 16; ++step) {
      float up = near, down = near;
      for (int i = 0; i < step; ++i) {
        up = std::nextafter(up, INFINITY);
        down = std::nextafter(down, -INFINITY);
      }
      if (up - centre == offset) return up;
      if (down - centre == offset) return down;
    }
    ADD_FAILURE() << "no float lies exactly " << offset << " from " << centre;
    return near;
  }
  std::set<int> Gone(int block) {
    std::set<int> gone;
    const auto& values = Explosion().ListValueBrick()[block];
    for (int k = 0; k < 16; ++k) {
      if (values[k]) gone.insert(k);
    }
    return gone;
  }
  int BricksLeft() { return Map().Layer("Brick")->usedTileCount(); }
};

// One series of equal shots and the pieces that must be gone after it. An empty set means that the
// bullets remove nothing.
struct HitCase {
  const char* name;
  From side;
  float across;
  int shots;
  std::set<int> gone;
  int row = kRow;
  int column = kColumn;
};

class HitTable : public TileDamageTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTable, TheBulletTakesOffTheStripsFromItsSideInwards) {
  const HitCase& c = GetParam();
  const int block = BlockAt(c.row, c.column);
  StartBattle(TestMap().Block(TILE_DATA::BRICK_01, c.row, c.column));
  Shoot(c.side, c.across, c.shots, block);
  EXPECT_EQ(Gone(block), c.gone);
  // The pieces gone left the tile grid and took their cell objects with them.
  EXPECT_EQ(BricksLeft(), 16 - static_cast<int>(c.gone.size()));
  const Tilemap& layer = *Map().Layer("Brick");
  // Piece k lies in column k / 4 from the left and row k % 4 from the bottom: piece 14 is in
  // column 3, row 2. A middle hit from the right therefore takes 12 to 15, the whole right column.
  for (int k = 0; k < 16; ++k) {
    const Cell cell{GRIVExplosion::BrickBlockFirstX(block) + k / 4,
                    GRIVExplosion::BrickBlockFirstY(block) + k % 4};
    EXPECT_EQ(layer.HasTile(cell), !c.gone.contains(k)) << "piece " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealBullets, HitTable,
    ::testing::Values(HitCase{"RightMiddle", From::Right, 0, 1, {12, 13, 14, 15}},
                      HitCase{"RightMiddleTwice", From::Right, 0, 2, {8, 9, 10, 11, 12, 13, 14, 15}},
                      HitCase{"RightUpperEdge", From::Right, 0.3f, 1, {14, 15}},
                      HitCase{"RightUpperEdgeTwice", From::Right, 0.3f, 2, {10, 11, 14, 15}},
                      HitCase{"RightLowerEdge", From::Right, -0.3f, 1, {12, 13}},
                      HitCase{"LeftMiddle", From::Left, 0.1f, 1, {0, 1, 2, 3}},
                      HitCase{"LeftUpperEdge", From::Left, 0.3f, 1, {2, 3}},
                      HitCase{"BelowMiddle", From::Below, 0, 1, {0, 4, 8, 12}},
                      HitCase{"BelowRightEdge", From::Below, 0.3f, 1, {8, 12}},
                      HitCase{"BelowLeftEdge", From::Below, -0.3f, 1, {0, 4}},
                      HitCase{"AboveMiddle", From::Above, -0.1f, 1, {3, 7, 11, 15}},
                      HitCase{"AboveLeftEdgeThreeTimes", From::Above, -0.3f, 3, {1, 2, 3, 5, 6, 7}},
                      // Exactly 0.2 off: blocks whose centre lies on the other side of 0 than the bullet's
                      // line, so that a float lies exactly 0.2 from the centre.
                      HitCase{"ExactlyOnTheUpperBandEdge", From::Right, 0.2f, 1, {}, 8, 5},
                      HitCase{"ExactlyOnTheLowerBandEdge", From::Left, -0.2f, 1, {}, 7, 5},
                      HitCase{"ExactlyOnTheRightBandEdge", From::Above, 0.2f, 1, {}, 6, 5},
                      HitCase{"ExactlyOnTheLeftBandEdge", From::Below, -0.2f, 1, {}, 6, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The bullet flies 0.3 above the centre of the row 6 block and so 0.3 below the centre of the row
// 5 block over it. That makes it an upper hit on the first and a lower hit on the second.
TEST_F(TileDamageTest, ABulletBetweenTwoBlocksBreaksTheStruckHalfOfEach) {
  StartBattle(
      TestMap().Block(TILE_DATA::BRICK_02, kRow, kColumn).Block(TILE_DATA::BRICK_03, kRow - 1, kColumn));
  Shoot(From::Right, 0.3f);
  EXPECT_EQ(Gone(kBlock), (std::set<int>{14, 15}));
  EXPECT_EQ(Gone(kBlock - 13), (std::set<int>{12, 13}));
}

TEST_F(TileDamageTest, SteelBreaksOnlyUnderLevelFourBullets) {
  const auto steelGone = [&] {
    std::set<int> gone;
    for (int k = 0; k < 4; ++k) {
      if (Explosion().ListValueSteel()[kBlock][k]) gone.insert(k);
    }
    return gone;
  };
  const auto shootSteel = [&](int shots) {
    PlacePlayer({P::BlockCentre(kRow, kColumn).x + 1.5f, P::BlockCentre(kRow, kColumn).y}, 90);
    Frames(2);
    for (int i = 0; i < shots; ++i) {
      Match().FireBulletPlayer();
      RunFor(0.8f);
    }
  };
  StartBattle(TestMap().Block(TILE_DATA::STEEL, kRow, kColumn), 3);
  shootSteel(2);
  EXPECT_TRUE(steelGone().empty());
  EXPECT_EQ(Map().Layer("Steel")->usedTileCount(), 4);
  // Ends the level 3 battle and sets the fixture up anew, so that the level 4 battle starts from
  // whole steel.
  TearDown();
  SetUp();
  StartBattle(TestMap().Block(TILE_DATA::STEEL, kRow, kColumn), 4);
  shootSteel(1);
  // Steel has four pieces, numbered by column like the bricks: 2 and 3 form the right column,
  // nearest to the shooter, and the left column goes with the second shot.
  EXPECT_EQ(steelGone(), (std::set<int>{2, 3}));
  shootSteel(1);
  EXPECT_EQ(steelGone(), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Map().Layer("Steel")->usedTileCount(), 0);
}

TEST_F(TileDamageTest, EnemyBulletsBreakTheHeadquartersBricksButNeverSteel) {
  StartBattle(TestMap().HeadquartersWall().Block(TILE_DATA::STEEL, 8, 2));
  const Tilemap& wall = *Map().Layer("Brick + Eagle");
  const int before = wall.usedTileCount();
  GameObject& above = PlaceEnemy(1, {P::kHeadquarters.x, P::kHeadquarters.y + 1.8f}, 180);
  Bullets().FireBulletEnemys(above, 180);
  RunFor(0.8f);
  // The wall's top row is two brick cells high: the bullet takes off the upper row of its four middle pieces.
  EXPECT_EQ(wall.usedTileCount(), before - 4);
  // Cell row -19 is the upper row of the wall; the row below it, -20, must still stand after one
  // bullet.
  for (int x = -2; x <= 1; ++x) EXPECT_FALSE(wall.HasTile({x, -19})) << x;
  EXPECT_TRUE(wall.HasTile({-2, -20}));

  GameObject& beside = PlaceEnemy(1, {P::BlockCentre(8, 2).x + 1.5f, P::BlockCentre(8, 2).y}, 90);
  Bullets().FireBulletEnemys(beside, 90);
  RunFor(0.8f);
  EXPECT_EQ(Map().Layer("Steel")->usedTileCount(), 4);
}

TEST_F(TileDamageTest, ABulletReachingTheEagleShowsItFallenAndLosesTheMatch) {
  StartBattle(TestMap());
  GameObject* eagle = engine().FindWithTag("Eagle");
  ASSERT_NE(eagle, nullptr);
  EXPECT_EQ(eagle->GetComponent<GRIVEagle>()->State(), GRIVEagle::EAGLE::LIFE);
  // The map is built without the headquarters wall, so a shot straight down from 1.5 above meets
  // no bricks before the eagle.
  PlacePlayer({P::kHeadquarters.x, P::kHeadquarters.y + 1.5f}, 180);
  Frames(2);
  Match().FireBulletPlayer();
  RunFor(0.8f);
  EXPECT_EQ(eagle->GetComponent<GRIVEagle>()->State(), GRIVEagle::EAGLE::DIE);
  EXPECT_TRUE(Match().IsGameOver());
}

}  // namespace
}  // namespace orv::test
