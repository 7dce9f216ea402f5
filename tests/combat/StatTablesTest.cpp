#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

// The tanks' stats as the player meets them, measured in the battle scene. The numbers of the design are
// written here, not read from the tables the game uses, so that a wrong entry in those tables fails.
namespace orv::test {
namespace {

using P = BattlefieldPlacement;

struct Stat {
  int level;
  float value;
};

std::string LevelName(const ::testing::TestParamInfo<Stat>& info) {
  return "Level" + std::to_string(info.param.level);
}

class StatTables : public BattleFixture {
 protected:
  // Runs until `moved` says the tank left `from` (at most 2 s), then returns the game time.
  double WhenItMoves(const GameObject& tank, Vec2 from) {
    const double end = engine().time().time + 2;
    while (engine().time().time < end) {
      Frames(1);
      const Vec2 at = tank.transform().position().xy();
      if (std::fabs(at.x - from.x) + std::fabs(at.y - from.y) > 1e-4f) break;
    }
    return engine().time().time;
  }
  // How far a tank got in 2 s from its first move.
  float DistanceInTwoSeconds(const GameObject& tank) {
    const Vec2 start = tank.transform().position().xy();
    WhenItMoves(tank, start);
    const Vec2 from = tank.transform().position().xy();
    RunFor(2);
    const Vec2 to = tank.transform().position().xy();
    return std::hypot(to.x - from.x, to.y - from.y);
  }
};

// --- tank speeds

// The player's tank steps speed × 0.04 units every 0.03 s: speed × 0.04 / 0.03 units a second, 2.4 at
// level 1.
class PlayerSpeed : public StatTables, public ::testing::WithParamInterface<Stat> {};

TEST_P(PlayerSpeed, EachLevelDrivesItsSpeed) {
  const auto [level, speed] = GetParam();
  StartBattle(TestMap(), level);
  StopWaves();
  Key(Key::Up, true);
  const float distance = DistanceInTwoSeconds(Player());
  Key(Key::Up, false);
  const float step = speed * 0.04f;
  EXPECT_NEAR(distance, 2 * step / 0.03f, 1.5f * step);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayerSpeed,
                         ::testing::Values(Stat{1, 1.8f}, Stat{2, 2.16f}, Stat{3, 2.0f}, Stat{4, 1.95f}),
                         LevelName);

// An enemy moves its speed in units per second. It stands in a corridor of steel open only downwards, so its
// brain can only drive it down.
class EnemySpeed : public StatTables, public ::testing::WithParamInterface<Stat> {};

TEST_P(EnemySpeed, EachKindDrivesItsSpeed) {
  const auto [kind, speed] = GetParam();
  TestMap map;
  map.Block(TILE_DATA::STEEL, 0, 2);
  for (int row = 0; row <= 12; ++row) {
    map.Block(TILE_DATA::STEEL, row, 1);
    map.Block(TILE_DATA::STEEL, row, 3);
  }
  StartBattle(map);
  StopWaves();
  GameObject& enemy = PlaceEnemy(kind, P::BlockCentre(1, 2), 180);
  Tanks().SetupAIBot(enemy, 1, 0);
  EXPECT_NEAR(DistanceInTwoSeconds(enemy), 2 * speed, 0.04f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemySpeed,
                         ::testing::Values(Stat{1, 1.595f}, Stat{2, 2.365f}, Stat{3, 1.815f}, Stat{4, 1.76f}),
                         LevelName);

// --- bullet speeds

// A shot flies from where it starts to 145 × the tank's rate of fire beyond the tank's centre in 5 s, easing
// out (out-quad): after t seconds it has covered 1 - (1 - t / 5)² of the way.
struct Shot {
  const char* name;
  bool enemy;
  bool laser;
  int level;
  float rateOfFire;
};

class BulletSpeed : public StatTables, public ::testing::WithParamInterface<Shot> {
 protected:
  // The one bullet in the air, fired up (player) or down (enemy) from column 2.
  GameObject& FireOne(const Shot& shot) {
    if (shot.enemy) {
      GameObject& enemy = PlaceEnemy(shot.level, P::BlockCentre(0, 2), 180);
      Bullets().FireBulletEnemys(enemy, 180);
      shooterY_ = enemy.transform().position().y;
      return *engine().FindGameObjectsWithTag("BulletBot").at(0);
    }
    PlacePlayer(P::BlockCentre(12, 2), 0);
    Frames(1);
    shooterY_ = Player().transform().position().y;
    Match().FireBulletPlayer();
    return *engine().FindGameObjectsWithTag(shot.laser ? "BulletLaser" : "BulletPlayer").at(0);
  }
  float shooterY_ = 0;
};

TEST_P(BulletSpeed, ABulletCoversItsWayByTheRateOfFire) {
  const Shot& shot = GetParam();
  if (shot.laser) {
    GRIVDataManager::SetBuyTankLaser(true);
    GRIVDataManager::SetIndexSkinTankPlayer(1);
  }
  StartBattle(TestMap(), shot.enemy ? 1 : shot.level);
  StopWaves();
  GameObject& bullet = FireOne(shot);
  const float startY = bullet.transform().position().y;
  const double firedAt = engine().time().time;
  RunFor(1);
  const float t = static_cast<float>(engine().time().time - firedAt);
  const float way = shot.rateOfFire * 145 - std::fabs(startY - shooterY_);
  const float eased = 1 - (1 - t / 5) * (1 - t / 5);
  // One frame of flight either way.
  const float frame = 2 * way / 5 / 60;
  EXPECT_NEAR(std::fabs(bullet.transform().position().y - startY), way * eased, frame);
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, BulletSpeed,
    ::testing::Values(Shot{"Player1", false, false, 1, 0.0935f}, Shot{"Player2", false, false, 2, 0.1155f},
                      Shot{"Player3", false, false, 3, 0.10725f}, Shot{"Player4", false, false, 4, 0.1045f},
                      Shot{"Laser1", false, true, 1, 0.10285f}, Shot{"Laser2", false, true, 2, 0.12705f},
                      Shot{"Laser3", false, true, 3, 0.117975f}, Shot{"Laser4", false, true, 4, 0.11495f},
                      Shot{"Basic", true, false, 1, 0.07f}, Shot{"Fast", true, false, 2, 0.1f},
                      Shot{"Power", true, false, 3, 0.09f}, Shot{"Armor", true, false, 4, 0.085f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv::test
