#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ai/GRIVAIMoveHelp.h"
#include "ai/GRIVAIScanMaterial.h"
#include "ai/GRIVEnemyAINormal.h"
#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "combat/TankTemplates.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

class CountingBrain : public GRIVEnemyAINormal {
 public:
  void RandomDirection() override {
    ++decisions;
    GRIVEnemyAINormal::RandomDirection();
  }
  int decisions = 0;
};

class SensingTest : public BattleFixture {
 protected:
  void Start(const TestMap& map = TestMap()) {
    StartBattle(map);
    StopWaves();
    Player().GetComponent<GRIVItem>()->itemShield = 1e6f;
    Random::Seed(99);
  }
  // The helper tank as the power-up brings it in; without its brain it stays as it is put.
  GameObject& Helper(Vec2 at, float facing, bool brain = true) {
    GameObject& tank = engine().Instantiate(TankTemplates::Helper({}), Vec3{at.x, at.y, 0}, facing);
    if (!brain) tank.RemoveComponent(*tank.GetComponent<GRIVAIMoveHelp>());
    Tanks().SetupTankHelp(tank);
    return tank;
  }
  int HelperShots() {
    const auto played = PlayedEffects();
    return static_cast<int>(std::count(played.begin(), played.end(), "sounds/effect_fire_bullet.wav"));
  }
};

TEST_F(SensingTest, AnEnemyTurnsAtOnceAboutHalfTheTimeAPlayersBulletPassesItsSensor) {
  // The enemy stands a block right of the player's column; the player's bullets fly past it, through its
  // sensor, to the steel two blocks above it.
  Start(TestMap().Block(TILE_DATA::STEEL, 4, 4));
  PlacePlayer(P::BlockCentre(12, 4), 0);
  GameObject& enemy = PlaceEnemy(1, P::BlockCentre(6, 5));
  enemy.GetComponent<GRIVEnemy>()->InitTank(1, 1, 0, 1, GRIVDictionaryEnemy::DicRateOfFire().at(1), false,
                                            false, 0, 0, GRIVTankType::TANK_ENEMY_BOT);
  auto& brain = enemy.AddComponent<CountingBrain>();
  RunFor(1);
  constexpr int kShots = 100;
  int turns = 0;
  for (int shot = 0; shot < kShots; ++shot) {
    brain.CancelInvoke(GRIVTankAI::kRandomDirection);  // only the sensor's decisions count
    const int before = brain.decisions;
    Match().FireBulletPlayer();
    RunFor(1);
    ASSERT_LE(brain.decisions - before, 1);
    turns += brain.decisions - before;
  }
  EXPECT_TRUE(enemy.activeSelf());
  // 51 chances in 101: about 50 of 100, with room for four standard deviations.
  EXPECT_GE(turns, 30);
  EXPECT_LE(turns, 70);
}

TEST_F(SensingTest, TheHelperStopsAndFiresAtTheFirstEnemyItSensesAndMovesOnAtTheNextThing) {
  Start();
  GameObject& helper = Helper(P::BlockCentre(10, 9), 0, /*brain=*/false);
  auto* sensor = helper.GetComponentInChildren<GRIVAIScanMaterial>();
  RunFor(0.5f);
  ASSERT_FALSE(sensor->IsBot());
  const int before = HelperShots();
  // An enemy comes into the lane ahead.
  PlaceEnemy(1, P::BlockCentre(6, 9));
  for (int i = 0; i < 3 && HelperShots() == before; ++i) Frames(1);  // a frame holds one physics step at most
  EXPECT_EQ(HelperShots(), before + 1);
  EXPECT_TRUE(sensor->IsBot());
  // The helper's own bullet is the next thing to come in: it moves on.
  RunFor(0.1f);
  EXPECT_FALSE(sensor->IsBot());
}

TEST_F(SensingTest, TheHelperFiresOnItsTimerUnlessTheHeadquartersLiesAhead) {
  Start();
  // Beside the headquarters, facing it (left) or away from it (up).
  for (const float facing : {90.0f, 0.0f}) {
    SCOPED_TRACE(facing);
    GameObject& helper = Helper(P::kHelperStart.xy(), facing, /*brain=*/false);
    const int before = HelperShots();
    RunFor(2.9f);
    EXPECT_EQ(HelperShots(), before);
    RunFor(9);  // the first timed shot at 3 s, then one every 1.5 to 3 s
    if (facing == 90) {
      EXPECT_EQ(HelperShots(), before);
    } else {
      EXPECT_GE(HelperShots(), before + 3);
      EXPECT_LE(HelperShots(), before + 7);
    }
    engine().Destroy(helper);
    RunFor(2);
  }
}

TEST_F(SensingTest, TheHelpersFreeWaysNeedAllThreeLinesClear) {
  // A steel block right of the helper; a brick piece that only the right-hand line going up meets.
  TestMap map;
  map.Block(TILE_DATA::STEEL, 6, 7).Cell("Brick", 1, 6, TILE_DATA::BRICK_01);
  Start(map);
  GameObject& helper = Helper(P::BlockCentre(6, 6), 0, /*brain=*/false);
  auto& brain = helper.AddComponent<GRIVAIMoveHelp>();
  brain.CancelInvoke();
  const auto free =
      brain.GetRandomDirection(PhysicsWorld::Of(engine()).layers().GetMask({"Steel", "Brick"}), 1);
  EXPECT_EQ(free, (std::vector<Direction>{Direction::Left, Direction::Down}));
}

TEST_F(SensingTest, TheHelperRemembersThreeDecisionsAndAvoidsTheOldestOne) {
  Start();
  GameObject& helper = Helper(P::BlockCentre(6, 6), 0, /*brain=*/false);
  auto& brain = helper.AddComponent<GRIVAIMoveHelp>();
  EXPECT_EQ(brain.GetQueueDirection(), Direction::None);
  brain.moves.clear();
  brain.SetQueueDirection(Direction::Up);
  brain.SetQueueDirection(Direction::Left);
  EXPECT_EQ(brain.GetQueueDirection(), Direction::None);
  brain.SetQueueDirection(Direction::Down);
  EXPECT_EQ(brain.GetQueueDirection(), Direction::Up);
  EXPECT_EQ(brain.moves, (std::vector<Direction>{Direction::Left, Direction::Down}));

  // In the open all four ways are free; a decision repeats the one three decisions before only when both
  // picks and then the default pick land on it: 1 in 64, against 1 in 4 without the rule.
  brain.moves.clear();
  std::vector<Direction> taken;
  for (int i = 0; i < 4000; ++i) {
    brain.RandomDirection();
    taken.push_back(brain.moves.back());
  }
  int repeats = 0;
  for (std::size_t i = 3; i < taken.size(); ++i) repeats += taken[i] == taken[i - 3];
  EXPECT_GE(repeats, 25);
  EXPECT_LE(repeats, 100);
  EXPECT_EQ(std::set<Direction>(taken.begin(), taken.end()).size(), 4u);
}

}  // namespace
}  // namespace orv::test
