#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>

// This file is built at -O3 in every build type (tests/CMakeLists.txt): the shape below is one that g++ 12
// compiled wrongly with the induction-variable optimisation on, dropping the call that fills the table. The
// types have external linkage on purpose: in an unnamed namespace the compiler sees every caller and the
// fault does not show.
namespace orv::test {

enum class Fill : unsigned char { Empty, Brick, Steel, Water, Headquarters, Wall };
constexpr int kCells = 26;
constexpr int kPoints = 25;

struct Point {
  int x = 0;
  int y = 0;
};

struct CostMap {
  std::array<Fill, kCells * kCells> fills{};
  std::array<int, kPoints * kPoints> kept{};
  bool swimming = false;

  Fill At(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= kCells || cy >= kCells) return Fill::Steel;
    return fills[static_cast<std::size_t>(cy * kCells + cx)];
  }

  int StepCost(Point p) const {
    int cost = 1;
    for (int cx = p.x - 1; cx <= p.x; ++cx) {
      for (int cy = p.y - 1; cy <= p.y; ++cy) {
        switch (At(cx, cy)) {
          case Fill::Empty:
            break;
          case Fill::Brick:
          case Fill::Wall:
            cost += 6;
            break;
          case Fill::Water:
            if (!swimming) return -1;
            break;
          case Fill::Steel:
          case Fill::Headquarters:
            return -1;
        }
      }
    }
    return cost;
  }

  // Row by column, one-based: the form the compiler took for free of side effects.
  __attribute__((noinline)) void Keep() {
    for (int y = 1; y <= kPoints; ++y)
      for (int x = 1; x <= kPoints; ++x)
        kept[static_cast<std::size_t>((y - 1) * kPoints + (x - 1))] = StepCost({x, y});
  }
};

TEST(OptimisedLoop, ATableFilledRowByColumnHoldsWhatItWasFilledWith) {
  CostMap map;
  std::mt19937 random(3);
  for (Fill& fill : map.fills) fill = static_cast<Fill>(random() % 8 < 5 ? 0 : random() % 6);
  map.Keep();
  int wrong = 0;
  for (int y = 1; y <= kPoints; ++y)
    for (int x = 1; x <= kPoints; ++x)
      if (map.kept[static_cast<std::size_t>((y - 1) * kPoints + (x - 1))] != map.StepCost({x, y})) ++wrong;
  EXPECT_EQ(wrong, 0) << "of " << kPoints * kPoints << " kept step costs";
}

}  // namespace orv::test
