/*
 * Plays whole battles through MatchFixture to pin what power-ups and coins do, then checks the
 * gold odds as a plain function without a battle. A power-up test starts a battle with the waves
 * stopped, takes or uses a pick-up, and compares the player's GRIVItem counters, the scene objects
 * and the values kept in GRIVDataManager. Lives or gold that a battle should begin with are
 * written to GRIVDataManager before Start. Timed effects are checked shortly before and shortly
 * after they should end, which leaves room for whole frame steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "ai/GRIVTankAI.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/TILE_DATA.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVPlayer.h"
#include "match/GRIVCreateGold.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVProbability.h"
#include "match/GRIVTankManager.h"
#include "match/GRIVTriggerItem.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;
using P = BattlefieldPlacement;
using K = GRIVActionItemType;

class PowerUpsTest : public MatchFixture {
 protected:
  // Stopping the waves leaves a test with just the enemies it places itself, so points and enemy
  // counts can be compared with exact numbers.
  void Start(int level = 1, const TestMap& map = TestMap()) {
    StartBattle(map, level);
    StopWaves();
  }
  // Looked up through Player() on each call and not kept, because tests go on using it after a
  // revival or a second Start.
  GRIVItem& Item() { return *Player().GetComponent<GRIVItem>(); }
  int Level() { return Player().GetComponent<GRIVPlayer>()->Level(); }
  // SetupAIBot is what the clock test relies on: it watches the GRIVTankAI of this enemy go away
  // and come back.
  GameObject& EnemyWithBrain(int level, Vec2 at) {
    GameObject& enemy = PlaceEnemy(level, at, 180);
    Tanks().SetupAIBot(enemy, 1, 0);
    return enemy;
  }
  // One cell of the "Steel" layer stands for the whole steel wall.
  bool SteelWall() { return Map().Layer("Steel")->HasTile({-2, -10}); }
  bool BrickWallShown() { return Map().Stage()->FindChild("Brick + Eagle")->activeSelf(); }
};

// Every kind is taken by driving onto it: 500 points, one more power-up counted, the pick-up gone.
class EveryKind : public PowerUpsTest, public ::testing::WithParamInterface<int> {};

// The Ref turns false once the object is destroyed, so it can be asked about the pick-up after the
// drive; the plain reference must not be used by then. That is also why the tag is read first.
TEST_P(EveryKind, IsTakenByDrivingOntoItForFiveHundredPoints) {
  Start();
  GameObject& pickUp = DropAhead(static_cast<K>(GetParam()));
  Ref<GameObject> watched = pickUp;
  EXPECT_EQ(GRIVTriggerItem::KindOfTag(pickUp.tag()), static_cast<K>(GetParam()));
  DriveOnto(pickUp);
  EXPECT_FALSE(watched);
  EXPECT_EQ(Match().Point(), 500);
  // Slot 4 counts power-ups taken; the result summary shows the same count in its fifth row.
  EXPECT_EQ(Tanks().lsCreateTanks[4], 1);
  const auto played = PlayedEffects();
  EXPECT_NE(std::find(played.begin(), played.end(), "sounds/give_item.wav"), played.end());
  EXPECT_NE(engine().Find("TxtPointText"), nullptr);
}

// Range leaves out its upper end, so this runs the kinds with the values 0 to 7.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::Range(0, 8));

TEST_F(PowerUpsTest, ABombDestroysEveryEnemyOnTheFieldForItsPoints) {
  Start();
  GameObject& basic = PlaceEnemy(1, P::BlockCentre(2, 0));
  GameObject& power = PlaceEnemy(3, P::BlockCentre(2, 12));
  Frames(2);
  Take(K::ITEM_BOMB);
  EXPECT_FALSE(basic.activeSelf());
  EXPECT_FALSE(power.activeSelf());
  // 500 for the pick-up itself, 100 for the level 1 enemy and 300 for the level 3 enemy: 900 in
  // all.
  EXPECT_EQ(Match().Point(), 500 + 100 + 300);
  // Two enemies fewer than the 20 of a map: bomb kills do lower the number still to beat, even
  // though the per-kind counters stay at zero.
  EXPECT_EQ(Panel().NumberTankNPC(), 18);
  EXPECT_EQ(D::CountItemBomb(), 1);
  // Bomb kills are not counted by kind.
  EXPECT_EQ(D::GetCountTankLevel01() + D::GetCountTankLevel03(), 0);
}

TEST_F(PowerUpsTest, TheClockFreezesEveryEnemyForEightSeconds) {
  Start();
  GameObject& enemy = EnemyWithBrain(1, P::BlockCentre(2, 0));
  Frames(2);
  Take(K::ITEM_CLOCK);
  // Freezing takes two things: the brain component is removed, and the body is made static so that
  // nothing moves it.
  EXPECT_EQ(enemy.GetComponent<GRIVTankAI>(), nullptr);
  EXPECT_EQ(enemy.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
  EXPECT_EQ(Item().itemClock, 1);
  // 7.5 s and then 8.1 s after the pick-up lie on either side of the eight seconds.
  RunFor(7.5f);
  EXPECT_EQ(enemy.GetComponent<GRIVTankAI>(), nullptr);
  RunFor(0.6f);
  EXPECT_NE(enemy.GetComponent<GRIVTankAI>(), nullptr);
  EXPECT_EQ(Item().itemClock, 0);
}

TEST_F(PowerUpsTest, AfterARevivalDuringAClockTheNextClockStillCounts) {
  // A spare tank is needed, or destroying the player would leave nobody to revive and take the
  // second clock.
  D::SetLifePlayer(2);
  Start();
  Take(K::ITEM_CLOCK);
  DestroyPlayer();
  // Long enough for both the revival and the end of the first clock. The counter must come back to
  // exactly 0: if the lost tank's clock were taken off the new tank's counter, it would stand at
  // -1 and the next clock would bring it only to 0, which reads as no clock running.
  RunFor(8.5f);
  EXPECT_EQ(Item().itemClock, 0);
  Take(K::ITEM_CLOCK);
  EXPECT_EQ(Item().itemClock, 1) << "an enemy coming out now would get a brain";
}

TEST_F(PowerUpsTest, TheGunTakesTheTankToLevelFourAndLocksTheStarButton) {
  Start();
  Take(K::ITEM_GUN);
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(D::GetLevelTankPlayer(), 4);
  // The jump from level 1 to level 4 counts as one level-up, not three.
  EXPECT_EQ(D::GetCountTankLevelUp(), 1);
  EXPECT_FALSE(Item().itemGun);
  EXPECT_FALSE(ItemButtons()._btnItemStar->interactable());
}

TEST_F(PowerUpsTest, AStarRaisesTheLevelByOneAndAtLevelFourOnlyReappliesItsStats) {
  Start(2);
  Take(K::ITEM_STAR);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Item().itemStar, 0);
  // A second battle in the same test, now with the tank already at the top level. The star is then
  // not used up: itemStar stays at 1 and the count of used stars stays at 0, whereas at level 2 it
  // was spent at once.
  Start(4);
  Take(K::ITEM_STAR);
  EXPECT_EQ(Level(), 4);
  EXPECT_EQ(Item().itemStar, 1);
  EXPECT_EQ(D::CountItemStar(), 0);
}

TEST_F(PowerUpsTest, ThreeShieldsTakenInARowProtectForThirtySecondsOneAfterTheOther) {
  Start();
  Take(K::ITEM_SHIELD);
  // The 30 seconds are measured from the first shield, so the time that passes while the other two
  // are taken is subtracted from the wait below.
  const double taken = engine().time().time;
  Take(K::ITEM_SHIELD);
  Take(K::ITEM_SHIELD);
  EXPECT_EQ(Item().itemShield, 3);
  EXPECT_FLOAT_EQ(Items().TimeBuildShield(), 30);
  // Counting the components under the player shows that the shield effect has been removed,
  // without naming its objects. The lambda counts anew on each call, once while shielded and once
  // after.
  const auto effects = [&] { return Player().GetComponentsInChildren<Component>().size(); };
  const std::size_t shielded = effects();
  // Ends 29.8 s after the first shield, just inside 3 × 10 s. The 0.5 s further down then leads to
  // 30.3 s, past the end.
  RunFor(static_cast<float>(29.8 - (engine().time().time - taken)));
  EXPECT_GT(Item().itemShield, 0);
  // A hit now is absorbed.
  Player().GetComponent<GRIVPlayer>()->Destroy();
  EXPECT_TRUE(Player().activeSelf());
  RunFor(0.5f);
  EXPECT_EQ(Item().itemShield, 0);
  EXPECT_LT(effects(), shielded);
}

TEST_F(PowerUpsTest, TwoShovelsKeepTheSteelWallUntilFifteenSecondsAfterTheSecond) {
  Start(1, TestMap().HeadquartersWall());
  Tilemap& bricks = *Map().Layer("Brick + Eagle");
  // The missing brick shows later that the wall comes back whole and not as it was when the shovel
  // was taken.
  bricks.EraseTile({-4, -19});  // a brick shot away before the shovel
  Take(K::ITEM_SHOVEL);
  const double first = engine().time().time;
  EXPECT_TRUE(SteelWall());
  EXPECT_FALSE(BrickWallShown());
  RunFor(5);
  Take(K::ITEM_SHOVEL);
  const double second = engine().time().time;
  // Stops 15.2 s after the first shovel. With exactly 5 s between the two, the wait would be 15 -
  // 5 + 0.2 = 10.2 s, and the second shovel would have 4.8 s left.
  RunFor(static_cast<float>(15.0 - (engine().time().time - first) + 0.2));
  EXPECT_TRUE(SteelWall()) << "the first shovel ran out while the second still runs";
  // Stops 14.8 s after the second shovel; the 0.4 s that follow lead to 15.2 s, when the wall must
  // be brick again.
  RunFor(static_cast<float>(15.0 - (engine().time().time - second) - 0.2));
  EXPECT_TRUE(SteelWall());
  RunFor(0.4f);
  EXPECT_FALSE(SteelWall());
  EXPECT_TRUE(BrickWallShown());
  EXPECT_TRUE(bricks.HasTile({-4, -19}));
  EXPECT_EQ(bricks.GetTileValue({-4, -19}), static_cast<std::uint32_t>(TILE_DATA::BRICK_02));
  // The tile value alone is not enough: the rebuilt brick must have its cell object again too.
  EXPECT_NE(bricks.GetCellObject({-4, -19}), nullptr);
}

TEST_F(PowerUpsTest, TheShovelPushesATankOutOfTheWallCells) {
  Start();
  // An enemy in the top row of the wall cells, and one in its left side (the bricks were shot away).
  GameObject& top = PlaceEnemy(1, {0.15f, -2.25f});
  GameObject& side = PlaceEnemy(1, {-0.15f, -2.85f});
  Frames(2);
  // Called directly, as no pick-up has to be driven onto here and the player stays out of the way
  // of the two enemies.
  Items().ItemShovelBuyInShop();
  // Each tank is moved 0.55 along one axis, outwards from the wall: the top one up from -2.25 to
  // -1.70 with its x unchanged, the side one left from -0.15 to -0.70.
  EXPECT_NEAR(top.transform().position().y, -2.25f + 0.55f, 1e-4);
  EXPECT_NEAR(top.transform().position().x, 0.15f, 1e-4);
  EXPECT_NEAR(side.transform().position().x, -0.15f - 0.55f, 1e-4);
}

TEST_F(PowerUpsTest, ATankPowerUpGivesASpareTank) {
  D::SetLifePlayer(2);
  Start();
  Take(K::ITEM_TANK);
  // itemTank holds the number of spare tanks, not the power-ups taken: 2 before the pick-up, 3
  // after it.
  EXPECT_EQ(Item().itemTank, 3);
  EXPECT_EQ(D::LifePlayer(), 3);
  EXPECT_EQ(Panel()._txtLifePlayer->text, "3");
}

TEST_F(PowerUpsTest, TheBoatCrossesWaterAndIsLostOnAHit) {
  TestMap map;
  // Water across all 13 columns leaves no way round, so getting past row 9 proves that the boat
  // carried the tank.
  for (int column = 0; column < 13; ++column) map.Block(TILE_DATA::WATER, 9, column);
  Start(1, map);
  Take(K::ITEM_SHIP);
  EXPECT_EQ(Player().layer(), GRIVPhysicsLayers::kTankPlayerSwimming);
  EXPECT_TRUE(Player().FindChild("Boat")->activeSelf());
  EXPECT_FALSE(Player().FindChild("Shield")->activeSelf()) << "the boat is shown, not the shield";
  EXPECT_TRUE(D::GetItemSwimming());
  // Over the water (row 9) and on.
  Key(Key::Up, true);
  RunFor(2);
  Key(Key::Up, false);
  Frames(2);
  EXPECT_GT(PlayerAt().y, P::BlockCentre(9, 0).y);
  // A second boat while one is carried does nothing.
  const int used = D::CountItemShip();
  // UseItem is called without a pick-up, so the usage count would show it if a second boat were
  // spent.
  Items().UseItem(K::ITEM_SHIP);
  EXPECT_EQ(D::CountItemShip(), used);
  // The hit takes the boat in place of the tank: the player stays active, but its layer, the boat
  // picture and the saved swimming flag must all go back together.
  Player().GetComponent<GRIVPlayer>()->Destroy();
  EXPECT_TRUE(Player().activeSelf());
  EXPECT_EQ(Player().layer(), GRIVPhysicsLayers::kTankPlayer);
  EXPECT_FALSE(Player().FindChild("Boat")->activeSelf());
  EXPECT_FALSE(D::GetItemSwimming());
}

TEST_F(PowerUpsTest, AGoldCoinGoesToThePurse) {
  D::SetGoldPlayer(40);
  Start();
  DriveOnto(DropCoinAhead(100));
  // The coin adds to what the purse held: 40 + 100 = 140.
  EXPECT_EQ(D::GetGoldPlayer(), 140);
  EXPECT_EQ(Match()._txtGold->text, "140");
  const GameObject* label = engine().Find("TxtPointText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, "100");
  EXPECT_EQ(label->GetComponent<Text>()->color(), (Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(PowerUpsTest, OneDropOfEachSortLiesOnTheFieldOnADropCellAndGoesAfterThirtySeconds) {
  Start();
  Items().CreateItem();
  Items().CreateGold();
  // The Ref watches the first power-up. The second CreateItem must replace it but leave the coin
  // alone, as power-ups and coins are limited separately.
  Ref<GameObject> firstItem = Items()._createItem->lsNameItem.back();
  Items().CreateItem();
  // One frame is run before the first power-up is expected to be gone.
  Frames(1);
  EXPECT_FALSE(firstItem);
  EXPECT_TRUE(Items()._createGold->lsNameItem.back());
  Ref<GameObject> item = Items()._createItem->lsNameItem.back();
  RunFor(29.8f);
  EXPECT_TRUE(item);
  RunFor(0.4f);
  EXPECT_FALSE(item);

  // Drops land on the 26 × 26 cells, never on the headquarters' four.
  const auto& cells = GRIVConfig::MAP::TANK_POSITION_CELL;
  const std::set<int> excluded(std::begin(GRIVItemManager::kExcludedCells),
                               std::end(GRIVItemManager::kExcludedCells));
  std::set<int> used;
  for (int i = 0; i < 3000; ++i) {
    Items().CreateItem();
    const Vec2 at = Items()._createItem->lsNameItem.back()->transform().position().xy();
    // Positions are floats, so the cell is found by distance with a small tolerance and not by
    // equality.
    const auto cell =
        std::find_if(cells.begin(), cells.end(), [&](Vec2 c) { return (c - at).Length() < 1e-4f; });
    // Stops the test at a drop that lies on no cell; otherwise the index one past the end would be
    // recorded as a used cell.
    ASSERT_NE(cell, cells.end());
    used.insert(static_cast<int>(cell - cells.begin()));
  }
  for (int cell : excluded) EXPECT_FALSE(used.contains(cell)) << cell;
  // Guards against drops that favour a few cells. Of the 676 cells, 672 are allowed, and 3000 even
  // draws would miss only about 8 of them, so 600 leaves a wide margin.
  EXPECT_GT(used.size(), 600u);
}

// --- gold odds

struct OddsCase {
  // The level chooses the odds table; the three counts of a row add up to 100.
  int level;
  int fifty, hundred, twoHundred;  // of the draws 1 to 100
};

class GoldOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(GoldOdds, EachTableSplitsTheHundredDraws) {
  int counts[3] = {};
  for (int r = 1; r <= 100; ++r) {
    // Going through each draw once gives the exact split with no randomness. A result other than
    // the three amounts would be counted nowhere and leave a count too low.
    switch (GRIVProbability::GoldForDraw(GetParam().level, r)) {
      case GRIVEnumProbability::GOLD::GOLD_50:
        ++counts[0];
        break;
      case GRIVEnumProbability::GOLD::GOLD_100:
        ++counts[1];
        break;
      case GRIVEnumProbability::GOLD::GOLD_200:
        ++counts[2];
        break;
    }
  }
  EXPECT_EQ(counts[0], GetParam().fifty);
  EXPECT_EQ(counts[1], GetParam().hundred);
  EXPECT_EQ(counts[2], GetParam().twoHundred);
}

// The levels sit on both sides of each change of table: 70 and 71, 140 and 141, 210 and 211. Level
// 0 and level 211 lie outside the bands and use the same odds as level 1.
INSTANTIATE_TEST_SUITE_P(Levels, GoldOdds,
                         ::testing::Values(OddsCase{0, 60, 30, 10}, OddsCase{1, 60, 30, 10},
                                           OddsCase{70, 60, 30, 10}, OddsCase{71, 55, 30, 15},
                                           OddsCase{140, 55, 30, 15}, OddsCase{141, 45, 35, 20},
                                           OddsCase{150, 45, 35, 20}, OddsCase{210, 45, 35, 20},
                                           OddsCase{211, 60, 30, 10}));

}  // namespace
}  // namespace orv::test
