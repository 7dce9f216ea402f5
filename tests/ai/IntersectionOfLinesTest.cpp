/*
 * Checks where the line through the first and fourth points crosses the line through the second
 * and third.
 */
#include <gtest/gtest.h>

#include "ai/GRIVIntersectionOfLines.h"

namespace orv {
namespace {

TEST(IntersectionOfLines, DiagonalsOfACellGroupMeetAtItsCentre) {
  // Right-top, left-top, right-bottom, left-bottom cell centres of a two-by-two group around (0.3, 0.6).
  const Vec2 c = GRIVIntersectionOfLines::IntersectionOfTwoLines({0.45f, 0.75f}, {0.15f, 0.75f},
                                                                 {0.45f, 0.45f}, {0.15f, 0.45f});
  // The diagonals are y = x + 0.3 and y = 0.9 - x, equal at x = 0.3.
  EXPECT_NEAR(c.x, 0.3f, 1e-6f);
  EXPECT_NEAR(c.y, 0.6f, 1e-6f);
}

TEST(IntersectionOfLines, ParallelOrVerticalPairsGiveTheOrigin) {
  // Parallel: y = 0 and y = 1.
  EXPECT_EQ(GRIVIntersectionOfLines::IntersectionOfTwoLines({0, 0}, {0, 1}, {1, 1}, {1, 0}), Vec2(0, 0));
  // The first and fourth points share x = 1, so that line has no finite slope.
  EXPECT_EQ(GRIVIntersectionOfLines::IntersectionOfTwoLines({1, 0}, {0, 0}, {2, 1}, {1, 5}), Vec2(0, 0));
}

}  // namespace
}  // namespace orv
