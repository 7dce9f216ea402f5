/*
 * Covers the fortress, a fixed enemy with a turning barrel: the rhythm and directions of its fire,
 * the damage it takes from each kind of bullet, and the reward for destroying it. Start sets up
 * the two fortresses and Fortress finds one of them by its place. Watch then steps the battle
 * frame by frame and turns bullets that newly appear into a list of timed shots. The damage table
 * skips the flight and hands bullets directly to the fortress's hit handler, and the last test
 * sends a real shot through the battle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVEnemyForterss.h"
#include "combat/GRIVGunBarrelForterss.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVTriggerEnemyForterss.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// The first fortress stands at block (6, 2); the second is boxed in by steel at block (2, 10), so that its
// barrel finds no open way and stays idle.
class FortressTest : public BattleFixture {
 protected:
  // Takes the map by value, so a test can pass its own blocks and the steel ring around (2, 10) is
  // added to this copy.
  void Start(TestMap map = TestMap()) {
    for (const auto& [row, column] : {std::pair{1, 10}, {3, 10}, {2, 9}, {2, 11}}) {
      map.Block(TILE_DATA::STEEL, row, column);
    }
    StartBattle(map.Fortresses(P::BlockCentre(6, 2), P::BlockCentre(2, 10)));
    // Without waves no other enemies come into the long watches, and the very large shield keeps
    // the player's tank alive through them.
    StopWaves();
    Player().GetComponent<GRIVItem>()->itemShield = 1e6f;
  }
  GameObject& Fortress(int which) {
    std::vector<GameObject*> found = engine().FindGameObjectsWithTag("EnemyForterss");
    // Throws because a function that returns a reference cannot use the ASSERT macros; the test
    // framework reports the exception as a failure. Call this while both fortresses stand and keep
    // the reference.
    if (found.size() != 2)
      throw std::runtime_error("the map has " + std::to_string(found.size()) + " fortresses");
    const Vec2 at = which == 0 ? P::BlockCentre(6, 2) : P::BlockCentre(2, 10);
    // The search may return the two in either order, so the place decides. The exact comparison
    // works because a fortress stands just where the map put it and does not move.
    return found[0]->transform().position().xy() == at ? *found[0] : *found[1];
  }

  struct Shot {
    double time;
    int direction;  // 0 up, 1 down, 2 right, 3 left
  };
  // The fortress's shots over `seconds`, seen as its bullets come into flight.
  std::vector<Shot> Watch(const GameObject& fortress, float seconds) {
    std::vector<Shot> shots;
    std::set<const GameObject*> flying;
    const double end = engine().time().time + seconds;
    while (engine().time().time < end) {
      // Steps a single frame at a time, so a shot's recorded time is that of the first frame in
      // which its bullet was seen.
      Frames(1);
      std::set<const GameObject*> now;
      for (GameObject* bullet : engine().FindGameObjectsWithTag("BulletBot")) {
        const auto* data = bullet->GetComponent<GRIVBullet>();
        // Other shooters use the same tag; the bullet carries its shooter's serial number, which
        // singles out this fortress.
        if (!data || data->IndexBullet() != fortress.serial()) continue;
        now.insert(bullet);
        if (!flying.count(bullet))
          shots.push_back({engine().time().time, static_cast<int>(data->ParameterBullet())});
      }
      // Replacing the set forgets bullets that have landed. Bullet objects are reused from a pool,
      // and one that flies again must count as a new shot.
      flying = now;
    }
    return shots;
  }
  std::vector<Color> Pips(const GameObject& fortress) {
    std::vector<Color> colours;
    for (const auto& pip : fortress.GetComponent<GRIVTriggerEnemyForterss>()->_arrayHp)
      colours.push_back(pip->color());
    return colours;
  }
};

TEST_F(FortressTest, AnOpenBarrelTurnsThroughDownLeftUpRightFiringPairsOnlyWhenItsLastBulletsAreGone) {
  Start();
  EXPECT_EQ(Fortress(0).GetComponent<GRIVEnemyForterss>()->Hp(), 4);
  EXPECT_EQ(Fortress(0).GetComponent<GRIVEnemyForterss>()->TankType(), GRIVTankType::TANK_ENEMY_FORTERSS);
  const auto shots = Watch(Fortress(0), 16);
  // Ten shots are five pairs: one full turn of four directions and the start of the next, which
  // proves that the order repeats.
  ASSERT_GE(shots.size(), 10u);
  const int order[] = {1, 3, 0, 2};  // down, left, up, right
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    // Two shots share each direction: shots 0 and 1 go down, 2 and 3 left, 4 and 5 up, 6 and 7
    // right, and shot 8 gives (8 / 2) % 4 = 0, down again.
    EXPECT_EQ(shots[i].direction, order[(i / 2) % 4]);
    if (i % 2 == 1) {
      // Shots are seen only at frame steps, so the gap of 0.25 s may be off by one frame of 1/60
      // s.
      EXPECT_NEAR(shots[i].time - shots[i - 1].time, 0.25, 1.0 / 60 + 1e-6);
    }
  }
  // The shots of one pair are out of the way (shortest flight: one block to the left wall) and the barrel has
  // turned for 1 s before the next pair.
  for (std::size_t i = 2; i < shots.size(); i += 2) EXPECT_GT(shots[i].time - shots[i - 1].time, 1.25);
  EXPECT_TRUE(Watch(Fortress(1), 0.1f).empty());
}

TEST_F(FortressTest, ABarrelWithSteelOnThreeSidesFiresOnlyTheOpenWay) {
  Start(TestMap().Block(TILE_DATA::STEEL, 5, 2).Block(TILE_DATA::STEEL, 6, 1).Block(TILE_DATA::STEEL, 6, 3));
  const auto shots = Watch(Fortress(0), 10);
  ASSERT_GE(shots.size(), 4u);
  for (const Shot& shot : shots) EXPECT_EQ(shot.direction, 1);
  // An even count means that no pair was cut in half, neither by the barrel nor by the end of the
  // watch.
  EXPECT_EQ(shots.size() % 2, 0u);
  // The second fortress, boxed in, never fires.
  EXPECT_TRUE(Watch(Fortress(1), 5).empty());
}

struct HitCase {
  const char* name;
  const char* bulletTag;  // "BulletPlayer", "BulletLaser", "BulletHelp" or "BulletBot"
  float damage;
  int hitsToDestroy;  // 0: never
};

class FortressHits : public FortressTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(FortressHits, GreyPipsAndFourHundredPointsWithoutCountingAnEnemy) {
  const HitCase& c = GetParam();
  Start();
  // The boxed-in fortress is used since it never fires, so only the bullets handed over below play
  // a part.
  GameObject& fortress = Fortress(1);
  auto& hits = *fortress.GetComponent<GRIVTriggerEnemyForterss>();
  const Template& recipe = std::string(c.bulletTag) == "BulletBot"     ? Bullets().objectBulletBot
                           : std::string(c.bulletTag) == "BulletHelp"  ? Bullets().objectBulletHelp
                           : std::string(c.bulletTag) == "BulletLaser" ? Bullets().objectBulletLaser
                                                                       : Bullets().objectBulletPlayer;
  GameObject& bullet = engine().Instantiate(recipe, Vec3{20, 20, 0});  // out of the field
  bullet.GetComponent<GRIVBullet>()->SetDameBullet(c.damage);
  const int points = Match().Point();
  for (int hit = 1; hit <= 4; ++hit) {
    SCOPED_TRACE(hit);
    // Calls the handler itself, so each pass is exactly one hit and the same bullet object can be
    // used again.
    hits.OnTriggerEnter2D(*bullet.GetComponent<Collider2D>());
    // Damage 1 leaves 3, 2, 1, 0; damage 2 leaves 2, then 0. An enemy bullet leaves the fortress
    // at 4 however often it hits.
    const int expected = c.hitsToDestroy == 0 ? 4 : std::max(4 - hit * static_cast<int>(c.damage), 0);
    EXPECT_EQ(fortress.GetComponent<GRIVEnemyForterss>()->Hp(), expected);
    const auto pips = Pips(fortress);
    for (int pip = 0; pip < 4; ++pip) {
      // Pips go grey from the highest index down: with 3 hit points left, pips 0 to 2 are white
      // and pip 3 is grey.
      EXPECT_EQ(pips[static_cast<std::size_t>(pip)],
                pip < expected ? Color::White() : GRIVTriggerEnemyForterss::kLostPip)
          << "pip " << pip;
    }
    const bool destroyed = c.hitsToDestroy != 0 && hit >= c.hitsToDestroy;
    EXPECT_EQ(fortress.activeSelf(), !destroyed);
    if (destroyed) break;
  }
  Frames(1);
  EXPECT_EQ(Match().Point(), points + (c.hitsToDestroy == 0 ? 0 : 400));
  // The counter of enemies still to beat stays at its starting 20, because a fortress scores
  // points but is not one of them.
  EXPECT_EQ(Panel().NumberTankNPC(), 20);
}

INSTANTIATE_TEST_SUITE_P(Bullets, FortressHits,
                         ::testing::Values(HitCase{"Player", "BulletPlayer", 1, 4},
                                           HitCase{"PlayerAtLevelFour", "BulletPlayer", 2, 2},
                                           HitCase{"Laser", "BulletLaser", 1, 4},
                                           HitCase{"Helper", "BulletHelp", 1, 4},
                                           HitCase{"EnemyPassesThrough", "BulletBot", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FortressTest, APlayersShotStopsAtTheFortressAndTakesAHitPoint) {
  Start();
  GameObject& fortress = Fortress(0);
  // Three blocks below it, facing up, before its barrel first fires (after 1 s of turning).
  PlacePlayer(P::BlockCentre(9, 2), 0);
  Frames(1);
  Match().FireBulletPlayer();
  // One frame and 0.6 s stay below the first second of turning, so no fortress bullet can meet the
  // shot on its way.
  RunFor(0.6f);
  EXPECT_EQ(fortress.GetComponent<GRIVEnemyForterss>()->Hp(), 3);
  EXPECT_EQ(Pips(fortress)[3], GRIVTriggerEnemyForterss::kLostPip);
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 0u);
}

}  // namespace
}  // namespace orv::test
