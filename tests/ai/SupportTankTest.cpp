#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/GRIVSupportTank.h"
#include "battlefield/BattlefieldPlacement.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;
using Block = std::pair<int, int>;  // row, column

struct ShiftCase {
  const char* name;
  int index;  // spawn point 0 to 3, or -1: the revived player at its start
  std::vector<std::pair<TILE_DATA, Block>> terrain;
  std::vector<Block> enemies;
  Block player;  // where the player's tank stands
  Vec2 shift;    // in blocks
};

class SpawnShift : public BattleFixture, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(SpawnShift, TakesTheFirstFreeNeighbourInItsOrder) {
  const ShiftCase& c = GetParam();
  TestMap map;
  for (const auto& [kind, at] : c.terrain) map.Block(kind, at.first, at.second);
  StartBattle(map);
  StopWaves();
  for (const auto& [row, column] : c.enemies) PlaceEnemy(1, P::BlockCentre(row, column));
  PlacePlayer(P::BlockCentre(c.player.first, c.player.second), 0);
  Frames(1);
  const Vec2 block{P::kBlock, P::kBlock};
  // An index that names no spawn point is tried at the left one.
  const std::size_t point = c.index >= 0 && c.index < 4 ? static_cast<std::size_t>(c.index) : 0;
  const Vec2 from = c.index < 0 ? P::kPlayerStart.xy() : P::kSpawnPoints[point].xy();
  const Vec2 to = c.index < 0 ? GRIVSupportTank::GetPositionTankInit(engine(), from, block)
                              : GRIVSupportTank::GetPositionTankInit(engine(), c.index, from, block);
  EXPECT_EQ(to, (Vec2{from.x + c.shift.x * P::kBlock, from.y + c.shift.y * P::kBlock}));
}

using T = TILE_DATA;
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnShift,
    ::testing::Values(
        // The left spawn point (block 0, 0): right, else down, else stay.
        ShiftCase{"LeftFree", 0, {}, {}, Block{0, 0}, {1, 0}},
        ShiftCase{"LeftSteelRight", 0, {{T::STEEL, {0, 1}}}, {}, Block{0, 0}, {0, -1}},
        ShiftCase{"LeftBoxedIn", 0, {{T::STEEL, {0, 1}}, {T::BRICK_01, {1, 0}}}, {}, Block{0, 0}, {0, 0}},
        // Other enemies do not count, the player's tank does.
        ShiftCase{"LeftEnemyRight", 0, {}, {{0, 1}}, Block{0, 0}, {1, 0}},
        ShiftCase{"LeftPlayerRight", 0, {}, {}, Block{0, 1}, {0, -1}},
        // A centre point (block 0, 6): left, right, down.
        ShiftCase{"CentreFree", 1, {}, {}, Block{0, 6}, {-1, 0}},
        ShiftCase{"CentreWaterLeft", 2, {{T::WATER, {0, 5}}}, {}, Block{0, 6}, {1, 0}},
        ShiftCase{"CentreSidesTaken", 1, {{T::WATER, {0, 5}}, {T::STEEL, {0, 7}}}, {}, Block{0, 6}, {0, -1}},
        ShiftCase{"CentreBoxedIn",
                  1,
                  {{T::WATER, {0, 5}}, {T::STEEL, {0, 7}}, {T::BRICK_02, {1, 6}}},
                  {},
                  Block{0, 6},
                  {0, 0}},
        // The right point (block 0, 12): left, else down.
        ShiftCase{"RightFree", 3, {}, {}, Block{0, 12}, {-1, 0}},
        ShiftCase{"RightSteelLeft", 3, {{T::STEEL, {0, 11}}}, {}, Block{0, 12}, {0, -1}},
        ShiftCase{"UnknownIndex", 7, {}, {}, Block{0, 0}, {0, 0}},
        // The revived player at its start (block 12, 4), its tank away: right, left, up; enemies count.
        ShiftCase{"PlayerFree", -1, {}, {{12, 4}}, Block{6, 0}, {1, 0}},
        ShiftCase{"PlayerEnemyRight", -1, {}, {{12, 4}, {12, 5}}, Block{6, 0}, {-1, 0}},
        ShiftCase{"PlayerSidesTaken", -1, {{T::STEEL, {12, 3}}}, {{12, 4}, {12, 5}}, Block{6, 0}, {0, 1}},
        ShiftCase{"PlayerBoxedIn",
                  -1,
                  {{T::STEEL, {12, 3}}, {T::WATER, {11, 4}}},
                  {{12, 4}, {12, 5}},
                  Block{6, 0},
                  {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class SupportTankTest : public BattleFixture {};

TEST_F(SupportTankTest, OccupancyTellsThePlayersTankFromTheEnemiesByName) {
  StartBattle(TestMap());
  StopWaves();
  const Vec2 block{P::kBlock, P::kBlock};
  GameObject& enemy = PlaceEnemy(1, P::BlockCentre(6, 6));  // named TankBot_1
  Frames(1);
  EXPECT_TRUE(GRIVSupportTank::IsPositionHaveTankPlayer(engine(), P::kPlayerStart.xy(), block));
  EXPECT_TRUE(GRIVSupportTank::IsPositionHaveTankBot(engine(), P::kPlayerStart.xy(), block));
  EXPECT_FALSE(GRIVSupportTank::IsPositionHaveTankPlayer(engine(), P::BlockCentre(6, 6), block));
  EXPECT_TRUE(GRIVSupportTank::IsPositionHaveTankBot(engine(), P::BlockCentre(6, 6), block));
  enemy.SetName("Someone");
  EXPECT_FALSE(GRIVSupportTank::IsPositionHaveTankBot(engine(), P::BlockCentre(6, 6), block));
  // A box that only touches the tank's edge does not overlap it.
  EXPECT_FALSE(GRIVSupportTank::IsPositionHaveTankPlayer(engine(), P::BlockCentre(12, 5), {0.58f, 0.58f}));

  // The tanks around places: each once, with the first place it stands on.
  enemy.SetName("TankBot_2");
  const auto around = GRIVSupportTank::GetTransformEnemyAround(
      engine(), {P::BlockCentre(6, 6), P::kPlayerStart.xy(), P::BlockCentre(6, 6)}, block);
  ASSERT_EQ(around.size(), 2u);
  EXPECT_EQ(around[0].first.get(), &enemy);
  EXPECT_EQ(around[0].second, 0);
  EXPECT_EQ(around[1].first->name(), "TankPlayer");
  EXPECT_EQ(around[1].second, 1);
}

}  // namespace
}  // namespace orv::test
