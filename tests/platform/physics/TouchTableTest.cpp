#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "platform/physics/internal/State.h"
#include "platform/physics/internal/TouchTable.h"

namespace orv::detail {
namespace {

// Pairs come and go at random, far more than the table first holds, so that runs wrap around its end and
// removals shift entries back across grown tables; every pair kept must still be found with its own pass.
TEST(TouchTable, KeepsEveryPairsPassThroughAddsRemovalsAndGrowth) {
  std::vector<FixtureSlot> slots(48);
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, slots.size() - 1);
  TouchTable table;
  std::map<std::pair<FixtureSlot*, FixtureSlot*>, std::uint32_t> expected;
  for (std::uint32_t round = 1; round <= 20000; ++round) {
    FixtureSlot* a = &slots[pick(random)];
    FixtureSlot* b = &slots[pick(random)];
    if (a == b) continue;
    if (b < a) std::swap(a, b);
    const Touch touch{a, b};
    const auto known = expected.find({a, b});
    if (known != expected.end() && round % 3 == 0) {
      table.Remove(touch);
      expected.erase(known);
      continue;
    }
    bool added = false;
    std::uint32_t& pass = table.FindOrAdd(touch, added);
    ASSERT_EQ(added, known == expected.end()) << "round " << round;
    if (!added) {
      ASSERT_EQ(pass, known->second) << "round " << round;
    }
    pass = round;
    expected[{a, b}] = round;
  }
  ASSERT_GT(expected.size(), 300u);  // more than the first table holds half full
  for (const auto& [pair, pass] : expected) {
    const std::uint32_t* found = table.Find({pair.first, pair.second});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, pass);
  }
  EXPECT_EQ(table.Find({&slots[0], &slots[0]}), nullptr);
}

}  // namespace
}  // namespace orv::detail
