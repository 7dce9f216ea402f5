#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ai/GRIVEnemyAICleanup.h"
#include "ai/GRIVEnemyAIDestroyHeadQuater.h"
#include "ai/GRIVEnemyAIDestroyUserTank.h"
#include "ai/GRIVEnemyAINormal.h"
#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVAnimControll.h"
#include "combat/GRIVChangeColorTank.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/TankTemplates.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"
#include "support/EnemyWaveWatch.h"

namespace orv::test {
namespace {

using P = BattlefieldPlacement;

// Kinds in runs: {{1, 18}, {2, 2}} is 18 BASIC then 2 FAST.
std::vector<EnemyKind> Runs(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<EnemyKind> queue;
  for (const auto& [kind, count] : runs)
    queue.insert(queue.end(), static_cast<std::size_t>(count), static_cast<EnemyKind>(kind));
  return queue;
}

// --- the queue

struct QueueCase {
  const char* name;
  int levelIndex;
  int composition;  // -1: the profile lists no composition for the index
  std::vector<EnemyKind> queue;
};

class EnemyQueue : public ProfileFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(EnemyQueue, FollowsTheCompositionAndPromotesOnLaterMaps) {
  const QueueCase& c = GetParam();
  if (c.composition >= 0) GRIVDataManager::SaveTankMap(std::vector<int>(420, c.composition));
  Engine engine;
  auto& tanks = engine.CreateObject("TankManager").AddComponent<GRIVTankManager>();
  tanks.GetStageLevel(GRIVConfig::STAGE_LEVEL_TANK::STAGE_LEVEL(), c.levelIndex);
  EXPECT_EQ(tanks.lsTankOfStage, c.queue);
}

INSTANTIATE_TEST_SUITE_P(
    Compositions, EnemyQueue,
    ::testing::Values(
        QueueCase{"Composition0", 0, 0, Runs({{1, 18}, {2, 2}})},
        QueueCase{"Composition6RepeatsBasic", 6, 6, Runs({{1, 3}, {2, 4}, {3, 6}, {1, 7}})},
        QueueCase{"Composition10RepeatsFast", 10, 10, Runs({{2, 5}, {4, 6}, {3, 4}, {2, 5}})},
        // From index 105 the last BASIC becomes ARMOR; from 140 the last BASIC left becomes POWER too.
        QueueCase{"Index105", 105, 0, Runs({{1, 17}, {4, 1}, {2, 2}})},
        QueueCase{"Index139", 139, 0, Runs({{1, 17}, {4, 1}, {2, 2}})},
        QueueCase{"Index140", 140, 0, Runs({{1, 16}, {3, 1}, {4, 1}, {2, 2}})},
        QueueCase{"Index140Composition6", 140, 6, Runs({{1, 3}, {2, 4}, {3, 6}, {1, 5}, {3, 1}, {4, 1}})},
        // Without BASIC: entry 0 holds the weakest kind and becomes ARMOR; then the weakest nearest the end
        // becomes POWER.
        QueueCase{"Index105WithoutBasic", 105, 10, Runs({{4, 1}, {2, 4}, {4, 6}, {3, 4}, {2, 5}})},
        QueueCase{"Index140WithoutBasic", 140, 10, Runs({{4, 1}, {2, 4}, {4, 6}, {3, 4}, {2, 4}, {3, 1}})},
        QueueCase{"Index140WeakestNotFirst", 140, 11, Runs({{3, 8}, {2, 4}, {3, 1}, {4, 1}, {4, 6}})},
        // A profile that never opened the map selection: index 36 plays composition 1, as outside stage 2.
        QueueCase{"UnlistedIndex", 36, -1, Runs({{4, 2}, {2, 4}, {1, 14}})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the spawner

class EnemyWavesTest : public BattleFixture {
 protected:
  // Runs until `count` enemies came (or `limit` seconds passed), looking at the slots after every frame. The
  // limit is real time: a lost match freezes the game clock.
  void RunWave(EnemyWaveWatch& watch, std::size_t count, bool kill, float limit = 120) {
    const double end = engine().time().unscaledTime + limit;
    while (watch.spawns().size() < count && engine().time().unscaledTime < end) {
      Frames(1);
      watch.Look(kill);
    }
  }
  void RunWatching(EnemyWaveWatch& watch, float seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (engine().time().unscaledTime < end) {
      Frames(1);
      watch.Look(false);
    }
  }
  GameObject& Slot(int slot) { return *Tanks().lsObjectTanks.at(static_cast<std::size_t>(slot)); }
  // The headquarters in steel: no loss freezes the battle while a test watches the waves.
  static TestMap SteelAroundHeadquarters() {
    TestMap map;
    for (const auto& [row, column] : {std::pair{11, 5}, {11, 6}, {11, 7}, {12, 5}, {12, 7}}) {
      map.Block(TILE_DATA::STEEL, row, column);
    }
    return map;
  }
  // Enemy bullets no longer hurt the player's tank.
  void Shield() { Player().GetComponent<GRIVItem>()->itemShield = 1e6f; }
};

constexpr double kFrameSlack = 1.0 / 60 + 1e-6;

TEST_F(EnemyWavesTest, TwentyEnemiesComeInOrderWithTheirCarriersAndRolesAndTheLastKillWins) {
  StartBattle(SteelAroundHeadquarters());
  const double begun = engine().time().time;
  EnemyWaveWatch watch(engine());
  RunWave(watch, 20, /*kill=*/true);
  const auto& spawns = watch.spawns();
  ASSERT_EQ(spawns.size(), 20u);

  const std::vector<EnemyKind> kinds = Runs({{1, 18}, {2, 2}});
  for (int order = 0; order < 20; ++order) {
    const auto& s = spawns[static_cast<std::size_t>(order)];
    SCOPED_TRACE(order);
    EXPECT_EQ(s.order, order);
    EXPECT_EQ(s.kind, LevelOf(kinds[static_cast<std::size_t>(order)]));
    EXPECT_EQ(s.item, order == 3 || order == 10 || order == 17);
    EXPECT_EQ(s.gold, order == 4 || order == 14);
    if (order < 4) {
      // One at each spawn point, 2 s apart, into slots 1 to 4.
      EXPECT_NEAR(s.time - begun, 2.0 * (order + 1), kFrameSlack);
      EXPECT_EQ(s.slot, order + 1);
      EXPECT_EQ(s.spawnPoint, order);
      EXPECT_EQ(s.at, P::kSpawnPoints[static_cast<std::size_t>(order)].xy());
    } else {
      // Killed as they come, every refill finds all slots free and takes the highest; 3 s of flash each.
      const double gap = s.time - spawns[static_cast<std::size_t>(order - 1)].time - (order == 4 ? 0.2 : 0.0);
      EXPECT_GE(gap, 3.0 - 1e-6);
      EXPECT_LE(gap, 3.0 + 0.02 + kFrameSlack);
      EXPECT_EQ(s.slot, 4);
      EXPECT_EQ(s.at, P::kSpawnPoints[static_cast<std::size_t>(s.spawnPoint)].xy());
    }
    // Stage 1's roles.
    const std::type_info& role = order == 4 || order == 16   ? typeid(GRIVEnemyAICleanup)
                                 : order == 5 || order == 15 ? typeid(GRIVEnemyAIDestroyHeadQuater)
                                 : order == 6 || order == 18 ? typeid(GRIVEnemyAIDestroyUserTank)
                                                             : typeid(GRIVEnemyAINormal);
    ASSERT_NE(s.brain, nullptr);
    EXPECT_EQ(*s.brain, role);
  }
  EXPECT_EQ(Tanks().lsCreateTanks, (std::vector<int>{18, 2, 0, 0, 0}));
  EXPECT_EQ(Tanks().lsObjectTanks.size(), 5u);
  EXPECT_EQ(Panel().NumberTankNPC(), 0);
  EXPECT_EQ(Panel()._txtTankNPC->text, "0");

  // The spawner is done: nothing more comes, and the win follows 3 s after the last kill.
  RunFor(2.9f);
  EXPECT_FALSE(Match().IsWin());
  RunFor(0.2f);
  EXPECT_TRUE(Match().IsWin());
  RunFor(5);
  watch.Look(true);
  EXPECT_EQ(watch.spawns().size(), 20u);
}

struct RefillCase {
  int campaignIndex;
  double wait;
};

class Refill : public EnemyWavesTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, TakesTheHighestFreeSlotAfterTheFlashAndNeverMoreThanFour) {
  StartBattle(SteelAroundHeadquarters(), 1, GetParam().campaignIndex);
  Shield();
  EnemyWaveWatch watch(engine());
  RunWatching(watch, 9);
  ASSERT_EQ(watch.spawns().size(), 4u);
  Slot(2).SetActive(false);
  Slot(3).SetActive(false);
  const double killed = engine().time().time;
  RunWave(watch, 6, /*kill=*/false, 10);
  ASSERT_EQ(watch.spawns().size(), 6u);
  const auto& first = watch.spawns()[4];
  const auto& second = watch.spawns()[5];
  const double wait = GetParam().wait;
  EXPECT_EQ(first.slot, 3);
  EXPECT_EQ(second.slot, 2);
  EXPECT_NEAR(first.time - killed, wait, 0.02 + kFrameSlack);
  EXPECT_NEAR(second.time - first.time, wait, 0.02 + kFrameSlack);
  RunWatching(watch, 10);
  EXPECT_EQ(watch.mostAtOnce(), 4);
  EXPECT_EQ(Tanks().lsObjectTanks.size(), 5u);
}

// The refill waits 3 s up to campaign index 34, 1 s after.
INSTANTIATE_TEST_SUITE_P(ByMap, Refill,
                         ::testing::Values(RefillCase{0, 3}, RefillCase{34, 3}, RefillCase{35, 1}));

TEST_F(EnemyWavesTest, AnEnemyComingOutWhereThePlayerStandsIsShiftedABlock) {
  StartBattle(SteelAroundHeadquarters());
  Shield();
  EnemyWaveWatch watch(engine());
  RunWatching(watch, 9);
  GameObject& tank = Slot(4);
  tank.SetActive(false);
  Frames(3);
  // The spawner has put the fallen tank on the spawn point of its next life; the player drives onto it.
  const Vec2 point = tank.transform().position().xy();
  PlacePlayer(point, 0);
  RunWave(watch, 5, /*kill=*/false, 4);
  ASSERT_EQ(watch.spawns().size(), 5u);
  const int index = watch.spawns()[4].spawnPoint;
  ASSERT_EQ(P::kSpawnPoints[static_cast<std::size_t>(index)].xy(), point);
  // The left point shifts right, the right one left, the centre ones left (all free here).
  const float shift = index == 3 ? -P::kBlock : index == 0 ? P::kBlock : -P::kBlock;
  EXPECT_EQ(watch.spawns()[4].at, (Vec2{point.x + shift, point.y}));
}

TEST_F(EnemyWavesTest, WhileTheClockRunsANewEnemyGetsNoBrain) {
  StartBattle(SteelAroundHeadquarters());
  Player().GetComponent<GRIVItem>()->itemClock = 1;
  EnemyWaveWatch watch(engine());
  RunWave(watch, 1, /*kill=*/false, 3);
  ASSERT_EQ(watch.spawns().size(), 1u);
  EXPECT_EQ(watch.spawns()[0].brain, nullptr);
  Player().GetComponent<GRIVItem>()->itemClock = 0;
  RunWave(watch, 2, /*kill=*/false, 3);
  ASSERT_EQ(watch.spawns().size(), 2u);
  EXPECT_NE(watch.spawns()[1].brain, nullptr);
}

TEST_F(EnemyWavesTest, ALossTakesEveryEnemysBrain) {
  StartBattle(SteelAroundHeadquarters());
  RunFor(9);
  Tanks().GameOver();
  Frames(1);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(Slot(slot).GetComponent<GRIVTankAI>(), nullptr) << slot;
  std::vector<Vec2> at;
  for (int slot = 1; slot <= 4; ++slot) at.push_back(Slot(slot).transform().position().xy());
  RunFor(2);
  for (int slot = 1; slot <= 4; ++slot) {
    const Vec2 moved = Slot(slot).transform().position().xy() - at[static_cast<std::size_t>(slot - 1)];
    EXPECT_LT(moved.Length(), 0.05f) << slot;
  }
}

// --- one enemy set up by hand

class EnemySetUpTest : public EnemyWavesTest {
 protected:
  void SetUp() override {
    EnemyWavesTest::SetUp();
    StartBattle(TestMap());
    StopWaves();
  }
  // An enemy set up as order number `order` of the match, of `kind`, in slot 1 at spawn point 0.
  GameObject& SetUpEnemy(int order, int kind, GameObject* reuse = nullptr) {
    GameObject& tank = reuse ? *reuse : engine().Instantiate(Tanks().enemyTankTemplate, P::kSpawnPoints[0]);
    Tanks().countTankStage = order;
    Tanks().lsTankOfStage = {static_cast<EnemyKind>(kind)};
    Tanks().SetupOneTankBot(tank, 1, 0);
    return tank;
  }
  Color Tint(const GameObject& tank) { return tank.GetComponentInChildren<SpriteRenderer>(true)->color(); }
};

TEST_F(EnemySetUpTest, TheEnemyTakesItsKindsStatsNameAndIndices) {
  for (int kind = 1; kind <= 4; ++kind) {
    GameObject& tank = SetUpEnemy(7, kind);
    const auto* enemy = tank.GetComponent<GRIVEnemy>();
    SCOPED_TRACE(kind);
    EXPECT_EQ(tank.name(), "TankBot_1");
    EXPECT_EQ(enemy->Level(), kind);
    EXPECT_EQ(enemy->Hp(), GRIVDictionaryEnemy::DicHP().at(kind));
    EXPECT_EQ(enemy->Speed(), GRIVDictionaryEnemy::DicSpeeds().at(kind));
    EXPECT_EQ(enemy->Number(), GRIVDictionaryEnemy::DicNumberBullets().at(kind));
    EXPECT_EQ(enemy->RateOfFire(), GRIVDictionaryEnemy::DicRateOfFire().at(kind));
    EXPECT_EQ(enemy->IndexPosition(), 7);
    EXPECT_EQ(enemy->IndexTank(), 0);
    EXPECT_EQ(enemy->TankType(), GRIVTankType::TANK_ENEMY_BOT);
    EXPECT_EQ(tank.transform().eulerZ(), 0);
    EXPECT_EQ(Tanks().countTankStage, 8);
  }
}

TEST_F(EnemySetUpTest, ACarrierFlashesForItsWholeLifeAndStopsWhenItsSlotComesBackEmptyHanded) {
  GameObject& tank = SetUpEnemy(3, 1);
  const Color flash = tank.GetComponent<GRIVChangeColorTank>()->lsObjectMaterial[0];
  // Flash look for 0.25 s (15 frames), normal look for 0.25 s, from the set-up on; sampled between changes.
  Frames(7);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Tint(tank), i % 2 == 0 ? flash : Color::White()) << i;
    Frames(15);
  }

  // Killed and set up again in the same slot as a gold carrier: it goes on flashing, one flashing only.
  tank.SetActive(false);
  SetUpEnemy(4, 1, &tank);
  tank.SetActive(true);
  RunFor(0.125f);
  EXPECT_EQ(Tint(tank), flash);
  RunFor(0.25f);
  EXPECT_EQ(Tint(tank), Color::White());

  // As the next enemy, which carries nothing, it stops on the normal look.
  SetUpEnemy(5, 1, &tank);
  RunFor(1);
  for (int i = 0; i < 4; ++i) {
    RunFor(0.125f);
    EXPECT_EQ(Tint(tank), Color::White()) << i;
  }
}

TEST_F(EnemySetUpTest, AnArmourTankStruckByAPlayersBulletFlickersGreyUnlessItCarriesAPowerUp) {
  auto& sprites = *Tanks().spriteManager;
  const auto named = [](std::string name) {
    Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
  };
  sprites.imgTankGrey.pictures[3] = named("grey4");
  sprites.imgTankGreen.pictures[3] = named("green4");
  sprites.imgTankRed.pictures[3] = named("red4");
  const auto picture = [](const GameObject& tank) {
    return tank.GetComponentInChildren<SpriteRenderer>(true)->sprite().name;
  };
  for (const bool carrier : {false, true}) {
    SCOPED_TRACE(carrier);
    // Two blocks above the player's tank, which faces it.
    GameObject& tank = SetUpEnemy(carrier ? 3 : 2, 4);
    auto& looks = *tank.GetComponentInChildren<GRIVAnimControll>(true);
    looks._BosGreen.picture = sprites.imgTankGreen.pictures[3];
    looks._BosGreenRed.picture = sprites.imgTankRed.pictures[3];
    tank.transform().SetPosition({P::kPlayerStart.x, P::kPlayerStart.y + 2 * P::kBlock, 0});
    Frames(2);
    EXPECT_EQ(picture(tank), carrier ? "red4" : "green4");
    Match().FireBulletPlayer();
    std::vector<std::string> shown;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      shown.push_back(picture(tank));
    }
    const auto grey = std::count(shown.begin(), shown.end(), "grey4");
    if (carrier) {
      EXPECT_EQ(grey, 0);
    } else {
      // 0.1 s of grey, then green again.
      EXPECT_GE(grey, 5);
      EXPECT_LE(grey, 7);
      EXPECT_EQ(shown.back(), "green4");
    }
    engine().Destroy(tank);
    RunFor(1);
  }
}

// --- the player's tank brought back

class CountingShields : public GRIVItemManager {
 public:
  void UseItemShield(GameObject&) override { ++shields; }
  int shields = 0;
};

TEST_F(EnemyWavesTest, TheRevivedPlayerComesBackAtLevelOneWithAShieldAndMovesAsideForAnEnemy) {
  StartBattle(TestMap(), 3);
  StopWaves();
  GameObject& holder = *engine().FindWithTag("ItemManager");
  holder.RemoveComponent(*holder.GetComponent<GRIVItemManager>());
  auto& items = holder.AddComponent<CountingShields>();
  GRIVDataManager::SetLifePlayer(2);
  GameObject& tank = Player();
  tank.GetComponent<GRIVItem>()->itemTank = 2;
  tank.GetComponent<GRIVItem>()->itemStar = 3;
  PlacePlayer({1.5f, 1.5f}, 90);
  tank.SetActive(false);
  // An enemy stands on the start.
  PlaceEnemy(1, P::kPlayerStart.xy());
  items.StartRoutine(Tanks().RevivalTanks(tank));
  EXPECT_EQ(GRIVDataManager::GetLevelTankPlayer(), 1);
  EXPECT_EQ(GRIVDataManager::getReviavalTank(), 1);
  EXPECT_EQ(tank.GetComponent<GRIVItem>()->itemStar, 0);
  EXPECT_EQ(tank.GetComponent<GRIVItem>()->itemShield, 1);
  RunFor(1.9f);
  EXPECT_FALSE(tank.activeSelf());
  RunFor(0.2f);
  EXPECT_TRUE(tank.activeSelf());
  EXPECT_EQ(tank.GetComponent<GRIVPlayer>()->Level(), 1);
  EXPECT_EQ(tank.GetComponent<GRIVItem>()->itemTank, 1);
  EXPECT_EQ(GRIVDataManager::LifePlayer(), 1);
  EXPECT_EQ(Panel()._txtLifePlayer->text, "1");
  EXPECT_EQ(tank.transform().eulerZ(), 0);
  EXPECT_EQ(PlayerAt(), (Vec2{P::kPlayerStart.x + P::kBlock, P::kPlayerStart.y}));
  EXPECT_EQ(items.shields, 1);
  EXPECT_TRUE(engine().Find(GRIVPlayer::kFireButtonName)->GetComponent<Graphic>()->raycastTarget);
}

}  // namespace
}  // namespace orv::test
