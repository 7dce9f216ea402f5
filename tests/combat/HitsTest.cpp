/*
 * Plays out what happens when a bullet reaches a tank: hit points, drops, score, spare tanks, and
 * the winning or losing of the match. Tests place a shooter and a target in one column, fire, and
 * let the battle run for long enough for the bullet to arrive. The real power-up manager is
 * replaced by one that only counts requests, so drops and revivals are seen as numbers and change
 * nothing on the field. Values that the match takes from the saved data are set before the battle
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVTriggerTankHelp.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// Counts what the hit handling asks of the power-ups.
class CountingItems : public GRIVItemManager {
 public:
  // None of the overrides calls the base class, so no pickup appears and a tank that should be
  // revived stays away, which lets the tests look at the state in between.
  void CreateItem() override { ++items; }
  void CreateGold() override { ++golds; }
  void UseItemTank(GameObject&) override { ++revivals; }
  int items = 0;
  int golds = 0;
  int revivals = 0;
};

class HitsTest : public BattleFixture {
 protected:
  void StartWithCountingItems(int level = 1) {
    StartBattle(TestMap(), level);
    GameObject& holder = *engine().FindWithTag("ItemManager");
    // The real manager goes first, so the object holds just one component of this kind. The new
    // one belongs to that object; counting_ only points at it and is null until this has run.
    holder.RemoveComponent(*holder.GetComponent<GRIVItemManager>());
    counting_ = &holder.AddComponent<CountingItems>();
    Frames(1);
  }
  // The player's tank below an enemy in the same column: the enemy is `rows` blocks above the player.
  GameObject& EnemyAbove(int level, bool item = false, bool gold = false) {
    // Moves the player's tank as well as the enemy, so each call lines the two up again, 3.0
    // apart.
    PlacePlayer({P::kPlayerStart.x, P::kPlayerStart.y}, 0);
    return PlaceEnemy(level, {P::kPlayerStart.x, P::kPlayerStart.y + 3.0f}, 180, item, gold);
  }
  void Shoot() {
    Match().FireBulletPlayer();
    RunFor(0.8f);
  }
  int Count(std::string_view effect) {
    const auto played = PlayedEffects();
    // Compares the full path, so the name must be given with its extension but without the leading
    // folder.
    return static_cast<int>(
        std::count(played.begin(), played.end(), std::string("sounds/") + std::string(effect)));
  }
  CountingItems* counting_ = nullptr;
};

TEST_F(HitsTest, AnArmourTankTakesThreeHitsAndItsKillScoresFourHundred) {
  StartWithCountingItems();
  GameObject& armour = EnemyAbove(4);
  auto& enemy = *armour.GetComponent<GRIVEnemy>();
  Shoot();
  EXPECT_EQ(enemy.Hp(), 2);
  Shoot();
  EXPECT_EQ(enemy.Hp(), 1);
  EXPECT_TRUE(armour.activeInHierarchy());
  // This sound belongs to hits that the tank survives: the first two play it and the third, which
  // destroys the tank, does not.
  EXPECT_EQ(Count("fire_tank_3_4.wav"), 2);
  Shoot();
  EXPECT_EQ(enemy.Hp(), 0);
  EXPECT_FALSE(armour.activeInHierarchy());
  EXPECT_EQ(Match().Point(), 400);
  EXPECT_EQ(GRIVDataManager::GetCountTankLevel04(), 1);
  EXPECT_EQ(Panel().NumberTankNPC(), 19);
  EXPECT_EQ(Panel()._txtTankNPC->text, "19");
  EXPECT_EQ(Match().txtScore->text, "Score: 400");
  EXPECT_EQ(counting_->items, 0);
}

TEST_F(HitsTest, ACarrierDropsOnEveryHitItTakes) {
  StartWithCountingItems();
  EnemyAbove(4, /*item=*/true, /*gold=*/true);
  for (int i = 0; i < 3; ++i) Shoot();
  EXPECT_EQ(counting_->items, 3);
  EXPECT_EQ(counting_->golds, 3);
  // Each of the three hits drops an item and gold, and each drop plays the sound once: 3 * 2 = 6.
  EXPECT_EQ(Count("effect_tank_item.wav"), 6);
}

TEST_F(HitsTest, ALevelFourBulletTakesTwoHitPointsAtOnce) {
  StartWithCountingItems(4);
  GameObject& armour = EnemyAbove(4, true);
  Shoot();
  // An armour tank starts with 3 hit points, so a hit of 2 leaves 1 and the next one destroys it.
  // The carrier then drops twice and not three times.
  EXPECT_EQ(armour.GetComponent<GRIVEnemy>()->Hp(), 1);
  Shoot();
  EXPECT_FALSE(armour.activeInHierarchy());
  EXPECT_EQ(counting_->items, 2);
}

TEST_F(HitsTest, AKillShowsItsPointsAtTheEnemy) {
  StartWithCountingItems();
  EnemyAbove(3);
  Shoot();
  EXPECT_EQ(Match().Point(), 300);
  EXPECT_EQ(GRIVDataManager::GetCountTankLevel03(), 1);
  GameObject* label = engine().Find("TxtPointText");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->GetComponent<Text>(), nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, "300");
  // The label is short-lived: both of its objects must be gone 1.1 s later.
  RunFor(1.1f);
  EXPECT_EQ(engine().Find("TxtPoint"), nullptr);
  EXPECT_EQ(engine().Find("TxtPointText"), nullptr);
}

TEST_F(HitsTest, PassingTwentyThousandPointsGrantsOneSpareTank) {
  // 19,900 plus the 300 for a level 3 enemy is 20,200, which crosses the mark with a single kill.
  GRIVDataManager::SetScoreNow(19900);
  GRIVDataManager::SetLifePlayer(2);
  StartWithCountingItems();
  EnemyAbove(3);
  Shoot();
  EXPECT_EQ(Match().Point(), 20200);
  EXPECT_EQ(GRIVDataManager::TempIndex(), 1);
  EXPECT_EQ(GRIVDataManager::LifePlayer(), 3);
  // The number of spare tanks is kept in the saved data, in the tank's own item data and in the
  // panel's text; all three must move from 2 to 3 together.
  EXPECT_EQ(Player().GetComponent<GRIVItem>()->itemTank, 3);
  EXPECT_EQ(Panel()._txtLifePlayer->text, "3");
  EXPECT_EQ(Match()._txtReachUpToLife->text, "Reach 20k score:\n  + 1");
  // The next kill stays below 40,000: nothing more.
  EnemyAbove(1);
  Shoot();
  EXPECT_EQ(GRIVDataManager::LifePlayer(), 3);
}

TEST_F(HitsTest, EnemyBulletsPassThroughOtherEnemies) {
  StartWithCountingItems();
  // Shooter, second enemy and player stand in one column, so the bullet can reach the player only
  // through the enemy between them.
  GameObject& shooter = PlaceEnemy(1, {P::kPlayerStart.x, 3.3f}, 180);
  GameObject& between = PlaceEnemy(1, {P::kPlayerStart.x, 1.5f}, 180);
  PlacePlayer({P::kPlayerStart.x, P::kPlayerStart.y}, 0);
  Player().GetComponent<GRIVItem>()->itemShield = 1;  // the hit only plays its sound
  Bullets().FireBulletEnemys(shooter, 180);
  RunFor(2.5f);
  EXPECT_TRUE(between.activeInHierarchy());
  EXPECT_TRUE(Player().activeInHierarchy());
  EXPECT_EQ(Count("effect_tank_normal.wav"), 1);  // the player's tank was reached
}

TEST_F(HitsTest, TheLastKillWinsTheMapThreeSecondsLaterUnlessTheHeadquartersFallsMeanwhile) {
  StartWithCountingItems();
  // With the counter at 1 the next kill is the last one, without playing through a whole map.
  Panel().SetNumberTankNPC(1);
  EnemyAbove(1);
  Shoot();
  EXPECT_EQ(Panel().NumberTankNPC(), 0);
  // The kill falls somewhere within the 0.8 s of Shoot, so this check comes 1.5 to 2.3 s after it
  // and the next one 3.5 to 4.3 s after it, on either side of the 3 s delay.
  RunFor(1.5f);
  EXPECT_FALSE(Match().IsWin());
  RunFor(2.0f);
  EXPECT_TRUE(Match().IsWin());
  Match().GameOver();  // a loss after the win is ignored
  EXPECT_FALSE(Match().IsGameOver());
}

TEST_F(HitsTest, ALossDuringTheWinDelayCancelsTheWin) {
  StartWithCountingItems();
  Panel().SetNumberTankNPC(1);
  EnemyAbove(1);
  Shoot();
  // At most 1.8 s have passed since the kill, so the win is still pending when the loss comes. The
  // 3 s that follow take the battle past the moment at which it would have been declared.
  RunFor(1);
  Match().GameOver();
  RunFor(3);
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_FALSE(Match().IsWin());
  // The 100 points of the level 1 kill are stored although the match was lost.
  EXPECT_EQ(GRIVDataManager::ScoreNow(), 100);
  EXPECT_EQ(GRIVDataManager::getBestScoreLeaderBoard(), 100);
  EXPECT_EQ(GRIVDataManager::BestScore(), 100);
}

TEST_F(HitsTest, OneEnemyBulletDestroysTheHelperTank) {
  StartWithCountingItems();
  GRIVDataManager::SetIsTankHelper(true);
  // A helper tank as its template will be: a body tagged "TankHelp" with a sensor child that carries the
  // handler.
  GameObject& helper = engine().CreateObject("TankHelp");
  helper.SetTag("TankHelp");
  helper.SetLayer(16);
  // The helper stands between the two tanks: 1.2 above the player, with the enemy another 2.4
  // above it, so the bullet meets it first.
  helper.transform().SetPosition({P::kPlayerStart.x, P::kPlayerStart.y + 1.2f, 0});
  helper.AddComponent<Rigidbody2D>().SetFixedRotation(true);
  helper.AddComponent<BoxCollider2D>().SetSize({0.58f, 0.58f});
  GameObject& sensor = engine().CreateObject("Sensor", &helper);
  sensor.SetLayer(16);  // bullets meet nothing on the default layer
  auto& box = sensor.AddComponent<BoxCollider2D>();
  // The sensor reaches 0.01 beyond the body on each side. It is a trigger, so it reports the touch
  // without blocking anything.
  box.SetSize({0.6f, 0.6f});
  box.SetTrigger(true);
  sensor.AddComponent<GRIVTriggerTankHelp>();
  GameObject& enemy = PlaceEnemy(1, {P::kPlayerStart.x, P::kPlayerStart.y + 3.6f}, 180);
  Frames(2);
  Bullets().FireBulletEnemys(enemy, 180);
  RunFor(1);
  EXPECT_FALSE(helper.activeSelf());
  EXPECT_FALSE(GRIVDataManager::GetIsTankHelper());
  EXPECT_EQ(Bullets().BulletsInFlight(enemy), 0u);  // the bullet stopped at the helper
  EXPECT_TRUE(Player().activeInHierarchy());
}

// --- the player's tank hit by an enemy bullet

class PlayerHit : public HitsTest {
 protected:
  // The enemy stands 3.0 above the player and fires straight down. Tests set level, boat and spare
  // tanks beforehand, as these decide what the hit does.
  void HitPlayer() {
    GameObject& enemy = PlaceEnemy(1, {P::kPlayerStart.x, P::kPlayerStart.y + 3.0f}, 180);
    PlacePlayer({P::kPlayerStart.x, P::kPlayerStart.y}, 0);
    Bullets().FireBulletEnemys(enemy, 180);
    RunFor(0.8f);
  }
  GRIVPlayer& player() { return *Player().GetComponent<GRIVPlayer>(); }
};

TEST_F(PlayerHit, ALevelFourTankDropsToLevelThreeAndGoesOn) {
  StartWithCountingItems(4);
  HitPlayer();
  EXPECT_TRUE(Player().activeInHierarchy());
  EXPECT_EQ(player().Level(), 3);
  EXPECT_EQ(GRIVDataManager::GetLevelTankPlayer(), 3);
  EXPECT_EQ(GRIVDataManager::GetCountTankLevelDown(), 1);
  // No revival is asked for: the hit costs a level, and the tank itself is never lost.
  EXPECT_EQ(counting_->revivals, 0);
}

TEST_F(PlayerHit, TheBoatTakesTheHitAtAnyLevel) {
  GRIVDataManager::SetItemSwimming(true);
  StartWithCountingItems(1);
  // Puts the tank into its afloat state by hand, with layer 18 and the boat shown. The hit must
  // undo both, going back to layer 15 and hiding the boat. At level 1 the tank would be destroyed
  // without it.
  Player().SetLayer(18);
  Player().FindChild("Boat")->SetActive(true);
  HitPlayer();
  EXPECT_TRUE(Player().activeInHierarchy());
  EXPECT_FALSE(GRIVDataManager::GetItemSwimming());
  EXPECT_EQ(Player().layer(), 15);
  EXPECT_FALSE(Player().FindChild("Boat")->activeSelf());
  EXPECT_FALSE(Player().GetComponent<GRIVItem>()->itemShip);
}

TEST_F(PlayerHit, WithASpareTankTheTankExplodesAndIsBroughtBack) {
  GRIVDataManager::SetLifePlayer(2);
  StartWithCountingItems(3);
  HitPlayer();
  // The tank stays inactive because the counting manager notes the request for a revival without
  // carrying it out. The level has already fallen from 3 to 1 by then.
  EXPECT_FALSE(Player().activeInHierarchy());
  EXPECT_EQ(player().Level(), 1);
  EXPECT_EQ(GRIVDataManager::GetLevelTankPlayer(), 1);
  EXPECT_EQ(counting_->revivals, 1);
  EXPECT_FALSE(Match().IsGameOver());
}

TEST_F(PlayerHit, WithoutASpareTankTheMatchIsLost) {
  // With no spare tank the same hit must end the match, and no revival may be requested.
  GRIVDataManager::SetLifePlayer(0);
  StartWithCountingItems(1);
  HitPlayer();
  EXPECT_FALSE(Player().activeInHierarchy());
  EXPECT_EQ(counting_->revivals, 0);
  EXPECT_TRUE(Match().IsGameOver());
  EXPECT_EQ(Count("game_over.wav"), 1);
}

}  // namespace
}  // namespace orv::test
