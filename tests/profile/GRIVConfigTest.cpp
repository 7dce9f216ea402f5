/*
 * Pins entries of the game's constant tables, from cell positions and tank compositions to shop
 * texts and colours, so that a changed value shows up here.
 */
#include "profile/GRIVConfig.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

TEST(GRIVConfig, CellCentresFollowTheGridRule) {
  const auto& cells = GRIVConfig::MAP::TANK_POSITION_CELL;
  ASSERT_EQ(cells.size(), 676u);
  EXPECT_EQ(cells[0], Vec2(-3.45f, 4.65f));
  EXPECT_EQ(cells[25], Vec2(4.05f, 4.65f));
  EXPECT_EQ(cells[26], Vec2(-3.45f, 4.35f));
  // Cells run row by row from the top left, 26 to a row and 0.3 apart. This one is row 13, column
  // 1: x is -3.45 + 0.3 = -3.15 and y is 4.65 - 13 * 0.3 = 0.75.
  EXPECT_EQ(cells[13 * 26 + 1], Vec2(-3.15f, 0.75f));
  EXPECT_EQ(cells[675], Vec2(4.05f, -2.85f));
  EXPECT_EQ(GRIVConfig::MAP::WALL_EAGLE_POSITION_CELL[5], Vec2(0.75f, -2.55f));
}

TEST(GRIVConfig, EveryCompositionHoldsTwentyTanksOfKnownKinds) {
  const auto& compositions = GRIVConfig::STAGE_LEVEL_TANK::STAGE_LEVEL();
  ASSERT_EQ(compositions.size(), 35u);
  const std::set<std::string> kinds = {"BASIC_TANK", "FAST_TANK", "POWER_TANK", "ARMOR_TANK"};
  std::set<std::size_t> repeating;
  for (std::size_t i = 0; i < compositions.size(); ++i) {
    int total = 0;
    std::set<std::string> seen;
    for (const auto& entry : compositions[i]) {
      EXPECT_TRUE(kinds.contains(entry.Category)) << i;
      total += entry.NumberTank;
      // A composition may list a kind twice; the failed insert marks its index, and the set of
      // such indices is pinned too.
      if (!seen.insert(entry.Category).second) repeating.insert(i);
    }
    EXPECT_EQ(total, 20) << "composition " << i;
  }
  EXPECT_EQ(repeating, (std::set<std::size_t>{6, 10, 16, 30, 32}));
  // The order of the entries counts as well, and 2 + 1 + 15 + 2 makes the required 20.
  EXPECT_EQ(compositions[27],
            (std::vector<GRIVConfig::INFO_TANK>{
                {"FAST_TANK", 2}, {"ARMOR_TANK", 1}, {"BASIC_TANK", 15}, {"POWER_TANK", 2}}));
}

TEST(GRIVConfig, ShopAndNameTables) {
  using Shop = GRIVConfig::TANK_PRODUCT_SHOP;
  EXPECT_EQ(Shop::KEY_NAME_PRODUCTS[5], "Life");
  EXPECT_EQ(Shop::KEY_PRICE_PRODUCTS, (std::array<int, 6>{250, 200, 350, 2, 500, 500}));
  EXPECT_TRUE(
      Shop::KEY_DESCRIPTION_PRODUCTS[0].ends_with("\n\nRepairs all the damage previously done to the wall."));
  EXPECT_EQ(GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP[16], "Rabbit");
  EXPECT_EQ(GRIVConfig::COLOR::HIDDEN, (Color{1, 1, 1, 0.4f}));
  for (auto link : GRIVConfig::TANK_LINK::KEY_LINK_DOWN_MORE_GAME) EXPECT_TRUE(link.starts_with("https://"));
}

}  // namespace
}  // namespace orv
