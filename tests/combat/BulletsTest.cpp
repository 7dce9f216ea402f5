/*
 * Follows bullets from the moment of firing until they leave the air: where they start, what data
 * they carry, how many a tank may have flying, and what happens when two of them meet. Shots come
 * either from the match, for the player, or straight from the bullet manager, for enemies. The
 * checks look at two views of the same bullets, the manager's count per shooter and the objects
 * found by tag. Each test starts its own battle first.
 */
#include <gtest/gtest.h>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

class BulletsTest : public BattleFixture {
 protected:
  // The player's bullets carry one of two tags, depending on the tank's skin, so both are
  // gathered.
  std::vector<GameObject*> PlayerBulletsFlying() {
    std::vector<GameObject*> flying;
    for (GameObject* bullet : engine().FindGameObjectsWithTag("BulletPlayer")) flying.push_back(bullet);
    for (GameObject* bullet : engine().FindGameObjectsWithTag("BulletLaser")) flying.push_back(bullet);
    return flying;
  }
};

class FiringLimit : public BulletsTest, public ::testing::WithParamInterface<int> {};

// Three presses in quick succession: levels 1 and 2 have one bullet in the air, 3 and 4 two.
TEST_P(FiringLimit, ATankHasAtMostItsLevelsBulletsInTheAir) {
  const int level = GetParam();
  StartBattle(TestMap(), level);
  // No time is run between the presses in this loop, so a press beyond the limit must be dropped
  // and not kept for later.
  for (int i = 0; i < 3; ++i) Fire();
  const std::size_t allowed = level <= 2 ? 1 : 2;
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), allowed);
  EXPECT_EQ(PlayerBulletsFlying().size(), allowed);
  // The saved counter goes up only for bullets that really left the barrel: after three presses it
  // is 1 at levels 1 and 2, and 2 at levels 3 and 4.
  EXPECT_EQ(GRIVDataManager::GetCountFireBullet(), static_cast<int>(allowed));
  // The shots reach the wall, go back to the pool, and the tank may fire again.
  RunFor(2);
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 0u);
  Fire();
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, FiringLimit, ::testing::Values(1, 2, 3, 4));

TEST_F(BulletsTest, ANormalShotStartsAheadOfTheTankAndFliesItsWay) {
  StartBattle(TestMap());
  PlacePlayer({P::kPlayerStart.x, P::kPlayerStart.y}, 270);
  Match().FireBulletPlayer();
  auto flying = PlayerBulletsFlying();
  ASSERT_EQ(flying.size(), 1u);
  GameObject& bullet = *flying[0];
  // Heading 270 is to the right, so the whole starting distance of 0.325 goes into x and y stays
  // that of the tank.
  EXPECT_NEAR(bullet.transform().position().x, P::kPlayerStart.x + 0.325f, 1e-5f);
  EXPECT_NEAR(bullet.transform().position().y, P::kPlayerStart.y, 1e-5f);
  EXPECT_NEAR(bullet.transform().eulerZ(), 270, 1e-4f);
  const auto* data = bullet.GetComponent<GRIVBullet>();
  EXPECT_EQ(data->ParameterBullet(), 2);  // right
  EXPECT_EQ(data->TypeTank(), GRIVTankType::TANK_PLAYER_NORMAL);
  EXPECT_EQ(data->DameBullet(), 1);
  Frames(10);
  // Having started at 0.325, the bullet must have moved on by more than 0.175 within ten frames.
  EXPECT_GT(bullet.transform().position().x, P::kPlayerStart.x + 0.5f);
  EXPECT_NEAR(bullet.transform().position().y, P::kPlayerStart.y, 1e-5f);
  EXPECT_TRUE(std::find(PlayedEffects().begin(), PlayedEffects().end(), "sounds/effect_fire_bullet.wav") !=
              PlayedEffects().end());
}

TEST_F(BulletsTest, TheLaserSkinShootsFromTheTanksCentre) {
  // Ownership and choice of the skin are stored before the battle starts, so that the player's
  // tank comes up with them.
  GRIVDataManager::SetBuyTankLaser(true);
  GRIVDataManager::SetIndexSkinTankPlayer(1);
  StartBattle(TestMap(), 4);
  Match().FireBulletPlayer();
  auto flying = PlayerBulletsFlying();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->tag(), "BulletLaser");
  // Compared exactly, without a tolerance, because this shot gets no starting distance added to
  // the tank's position.
  EXPECT_EQ(flying[0]->transform().position().xy(), P::kPlayerStart.xy());
  EXPECT_EQ(flying[0]->GetComponent<GRIVBullet>()->TypeTank(), GRIVTankType::TANK_PLAYER_LASER);
  EXPECT_EQ(flying[0]->GetComponent<GRIVBullet>()->DameBullet(), 2);
}

TEST_F(BulletsTest, EnemyShotsStartAheadOfTheEnemyAndAnEnemyMayHaveOnlyOneInTheAir) {
  StartBattle(TestMap());
  GameObject& enemy = PlaceEnemy(3, P::BlockCentre(2, 6), 180);
  // Despite its name, IsEnoughBullet answers whether the enemy may fire: it is true with no bullet
  // in the air and false after the first shot.
  EXPECT_TRUE(Bullets().IsEnoughBullet(enemy));
  Bullets().FireBulletEnemys(enemy, 180);
  EXPECT_FALSE(Bullets().IsEnoughBullet(enemy));
  const auto flying = engine().FindGameObjectsWithTag("BulletBot");
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_NEAR(flying[0]->transform().position().y, P::BlockCentre(2, 6).y - 0.325f, 1e-5f);
  // A level-3 enemy may have two in the air when the brain fires past the check.
  Bullets().FireBulletEnemys(enemy, 180);
  EXPECT_EQ(Bullets().BulletsInFlight(enemy), 2u);
  // FireBulletEnemys has a limit of its own, apart from the check above: at level 3 the third shot
  // is dropped and the count stays at 2.
  Bullets().FireBulletEnemys(enemy, 180);
  EXPECT_EQ(Bullets().BulletsInFlight(enemy), 2u);
}

TEST_F(BulletsTest, BulletsThatMeetBothVanish) {
  StartBattle(TestMap());
  // Both tanks stand in the column x = 0.3, 4.2 apart and facing each other, so the two bullets
  // fly along one line and must meet.
  PlacePlayer({0.3f, -0.9f}, 0);
  GameObject& enemy = PlaceEnemy(1, {0.3f, 3.3f}, 180);
  Match().FireBulletPlayer();
  Bullets().FireBulletEnemys(enemy, 180);
  RunFor(1);
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 0u);
  EXPECT_EQ(Bullets().BulletsInFlight(enemy), 0u);
  // Both tanks still stand, which shows that the bullets ended each other and neither flew on to a
  // target.
  EXPECT_TRUE(enemy.activeInHierarchy());
  EXPECT_TRUE(Player().activeInHierarchy());
}

}  // namespace
}  // namespace orv::test
