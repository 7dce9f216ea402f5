/*
 * Checks the rule that picks which pieces of a block a bullet removes, without a battle: the tests
 * call TileStrips::MarkHit directly on arrays of flags, where true means gone. The table gives,
 * for each flight direction and offset from the block's centre, the strips in the order in which
 * repeated hits must take them. One helper walks through that order for bricks with 16 pieces and
 * for steel with 4. Separate tests cover strips that are already partly gone and offsets exactly
 * on the edge of the middle band.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battlefield/TileStrips.h"

namespace orv {
namespace {

constexpr TankDirection kUp = TankDirection::Up, kDown = TankDirection::Down, kRight = TankDirection::Right,
                        kLeft = TankDirection::Left;

// One row of the removal table: the bullet's flight, where it strikes, and the strips it takes off in turn
// from a full block.
struct StripCase {
  const char* name;
  TankDirection direction;
  // The bullet's position relative to the block's centre. The part across the flight decides
  // between the whole strip and one half: y for sideways flight, x for vertical flight.
  Vec2 offset;
  std::vector<std::vector<int>> brickStrips;
  std::vector<std::vector<int>> steelStrips;
};

// Offsets up to 0.19 lie inside the middle band and take whole strips; 0.25 and 0.3 lie outside it
// and take half strips. Pieces count up each column from the left, four to a brick column and two
// to a steel column, so the upper right half strip is {14, 15} in brick and {3} in steel.
const std::vector<StripCase>& Cases() {
  static const std::vector<StripCase> cases{
      {"RightWhole",
       kLeft,
       {0, 0},
       {{12, 13, 14, 15}, {8, 9, 10, 11}, {4, 5, 6, 7}, {0, 1, 2, 3}},
       {{2, 3}, {0, 1}}},
      {"RightUpper", kLeft, {0, 0.3f}, {{14, 15}, {10, 11}, {6, 7}, {2, 3}}, {{3}, {1}}},
      {"RightLower", kLeft, {0, -0.3f}, {{12, 13}, {8, 9}, {4, 5}, {0, 1}}, {{2}, {0}}},
      {"LeftWhole",
       kRight,
       {0, 0.19f},
       {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}},
       {{0, 1}, {2, 3}}},
      {"LeftUpper", kRight, {0, 0.25f}, {{2, 3}, {6, 7}, {10, 11}, {14, 15}}, {{1}, {3}}},
      {"LeftLower", kRight, {0, -0.25f}, {{0, 1}, {4, 5}, {8, 9}, {12, 13}}, {{0}, {2}}},
      {"BottomWhole",
       kUp,
       {-0.19f, 0},
       {{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}},
       {{0, 2}, {1, 3}}},
      {"BottomRight", kUp, {0.3f, 0}, {{8, 12}, {9, 13}, {10, 14}, {11, 15}}, {{2}, {3}}},
      {"BottomLeft", kUp, {-0.3f, 0}, {{0, 4}, {1, 5}, {2, 6}, {3, 7}}, {{0}, {1}}},
      {"TopWhole",
       kDown,
       {0.1f, 0},
       {{3, 7, 11, 15}, {2, 6, 10, 14}, {1, 5, 9, 13}, {0, 4, 8, 12}},
       {{1, 3}, {0, 2}}},
      {"TopLeft", kDown, {-0.3f, 0}, {{3, 7}, {2, 6}, {1, 5}, {0, 4}}, {{1}, {0}}},
      {"TopRight", kDown, {0.3f, 0}, {{11, 15}, {10, 14}, {9, 13}, {8, 12}}, {{3}, {2}}},
  };
  return cases;
}

class TileStripsTest : public ::testing::TestWithParam<StripCase> {};

// Repeated hits take the strips off one after another, each exactly its own pieces; once they are all gone a
// further hit changes nothing.
void ExpectStripsInTurn(int size, TankDirection direction, Vec2 offset,
                        const std::vector<std::vector<int>>& strips) {
  std::vector<char> gone(static_cast<std::size_t>(size), false);
  for (const auto& strip : strips) {
    std::vector<bool> before(gone.begin(), gone.end());
    // A plain bool array backs the span because std::vector<bool> packs its bits and has no bool
    // storage to point at. Sixteen entries serve both materials; the span shows MarkHit only the
    // first `size` of them.
    std::array<bool, 16> values{};
    for (int k = 0; k < size; ++k) values[k] = gone[k];
    ASSERT_TRUE(TileStrips::MarkHit(std::span<bool>(values.data(), size), direction, offset));
    // What was gone before stays gone and exactly this strip is added, so a hit that also touched
    // a neighbouring strip would fail here.
    std::vector<bool> expected = before;
    for (int k : strip) expected[k] = true;
    for (int k = 0; k < size; ++k) EXPECT_EQ(values[k], expected[k]) << "piece " << k;
    for (int k = 0; k < size; ++k) gone[k] = values[k];
  }
  std::array<bool, 16> values{};
  for (int k = 0; k < size; ++k) values[k] = gone[k];
  // With every strip gone, MarkHit reports false, which tells its caller that the hit removed
  // nothing.
  EXPECT_FALSE(TileStrips::MarkHit(std::span<bool>(values.data(), size), direction, offset));
}

TEST_P(TileStripsTest, BricksLoseTheirStripsFromTheHitSideInwards) {
  ExpectStripsInTurn(16, GetParam().direction, GetParam().offset, GetParam().brickStrips);
}

TEST_P(TileStripsTest, SteelLosesItsStripsFromTheHitSideInwards) {
  ExpectStripsInTurn(4, GetParam().direction, GetParam().offset, GetParam().steelStrips);
}

INSTANTIATE_TEST_SUITE_P(RemovalTable, TileStripsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A strip counts as gone only when all its pieces are gone. Here {12, 13}, {8, 9} and {4, 5} are
// passed over, and {0, 1} is the first strip with a piece left.
TEST(TileStrips, AStripIsMarkedWholeWhenOnlyPartOfItRemains) {
  // Flying left, low: 12, 13, 8, 9, 4, 5 and 0 are gone, 1 is present: the strip {0, 1} goes (0 marked
  // again).
  std::array<bool, 16> values{};
  for (int k : {12, 13, 8, 9, 4, 5, 0}) values[k] = true;
  ASSERT_TRUE(TileStrips::MarkHit(values, kLeft, {0, -0.3f}));
  for (int k = 0; k < 16; ++k) {
    const bool expected = k == 0 || k == 1 || k == 4 || k == 5 || k == 8 || k == 9 || k == 12 || k == 13;
    EXPECT_EQ(values[k], expected) << "piece " << k;
  }
}

// Each half is judged on its own: an upper hit does not look at 12 and 13, so these cannot stop it
// from moving on to the next column.
TEST(TileStrips, UpperHitSkipsAGoneStripEvenWhenTheOtherHalfStands) {
  // Flying left, high: 14 and 15 are gone, 13 is present: 10 and 11 go.
  std::array<bool, 16> values{};
  values[14] = values[15] = true;
  ASSERT_TRUE(TileStrips::MarkHit(values, kLeft, {0, 0.3f}));
  EXPECT_TRUE(values[10] && values[11]);
  EXPECT_FALSE(values[13] || values[12] || values[9]);
}

// The edge belongs neither to the middle band nor to the half beyond it, so the hit matches no
// strip, and even an untouched block keeps all its pieces.
TEST(TileStrips, ExactlyOnTheEdgeOfTheMiddleBandRemovesNothing) {
  for (TankDirection direction : kTankDirections) {
    for (float across : {TileStrips::kMiddle, -TileStrips::kMiddle}) {
      const bool sideways = direction == kRight || direction == kLeft;
      const Vec2 offset = sideways ? Vec2{0, across} : Vec2{across, 0};
      std::array<bool, 16> bricks{};
      std::array<bool, 4> steel{};
      EXPECT_FALSE(TileStrips::MarkHit(bricks, direction, offset));
      EXPECT_FALSE(TileStrips::MarkHit(steel, direction, offset));
      EXPECT_EQ(bricks, (std::array<bool, 16>{}));
      EXPECT_EQ(steel, (std::array<bool, 4>{}));
    }
  }
}

}  // namespace
}  // namespace orv
