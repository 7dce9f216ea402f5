#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/TankTemplates.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/files/AppFolders.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tilemap/Tilemap.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"
#include "support/EnemyWaveWatch.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;
using P = BattlefieldPlacement;

// Under the sanitizers a seed costs several times as much; CI runs both builds, so the full hundred seeds run
// in the plain build and the first twenty under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 20;
constexpr int kTerrainSeeds = 5;
#else
constexpr int kSeeds = 100;
constexpr int kTerrainSeeds = 20;
#endif
// How long a match may last before the headquarters counts as standing.
constexpr double kLimitSeconds = 300;

// Campaign map index 0 from the packs this build made, played once per seed with a player's tank that stands
// at its start (shielded, so that it stays there).
class BattleSoak : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // ctest names the build folder; run by hand, the test binary sits in its tests/ folder.
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    AppFolders::SetAppDataOverride(build ? fs::path(build)
                                         : fs::read_symlink("/proc/self/exe").parent_path().parent_path());
    ASSERT_TRUE(GRIVFlashScene::OpenPacks(false));
  }

  void Begin(std::uint32_t seed, int campaignIndex = 0) {
    Random::Seed(seed);
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
    GRIVDataManager::SetLevelFlag(campaignIndex);
    GRIVDataManager::SetLevelTankPlayer(1);
    engine().scenes().LoadScene(kScenePlayName);
    Frames(2);
    Player().GetComponent<GRIVItem>()->itemShield = 1e9f;
    mask_ = PhysicsWorld::Of(engine()).layers().GetMask({"Steel", "River"});
  }

  // Every tank on the field lies inside it and not in a steel or water cell. The physics lets a tank that
  // drives into a wall go in by up to one physics step's advance before it pushes it back out, and an enemy
  // that comes out on top of another (the spawner looks only for the player's tank) is pushed apart from it,
  // which may press one into the outer wall: a tank may be more than kSlack in for at most kGrace frames in
  // a row, and never kDeep in.
  // An enemy stops only for bricks, steel and walls, so one that drives into another keeps pressing it until
  // its next decision, at most 2 s later on the late maps (the longest seen: 67 frames, map 287, 100 seeds).
  void CheckTanks(std::uint32_t seed) {
    constexpr float kHalf = TankTemplates::kColliderSize / 2;
    constexpr float kSlack = 0.02f;
    constexpr float kDeep = 0.2f;
    constexpr int kGrace = 120;  // 2 s of frames
    const auto& tanks = Tanks().lsObjectTanks;
    pressed_.resize(tanks.size(), 0);
    for (std::size_t i = 0; i < tanks.size(); ++i) {
      const GameObject* tank = tanks[i].get();
      if (!tank || !tank->activeInHierarchy()) {
        pressed_[i] = 0;
        continue;
      }
      const Vec2 at = tank->transform().position().xy();
      const float out = std::max({P::kLeft - (at.x - kHalf), at.x + kHalf - P::kRight,
                                  P::kBottom - (at.y - kHalf), at.y + kHalf - P::kTop, 0.0f});
      const auto inTerrain = [&](float depth) {
        const float side = 2 * (kHalf - depth);
        return PhysicsWorld::Of(engine()).OverlapBox(at, {side, side}, 0, mask_) != nullptr;
      };
      const bool deep = out > kDeep || inTerrain(kDeep);
      const bool pressed = out > kSlack || inTerrain(kSlack);
      if (pressed) {
        float depth = out;
        for (const float probe : {0.05f, 0.1f, 0.15f}) {
          if (inTerrain(probe)) depth = std::max(depth, probe);
        }
        deepest_ = std::max(deepest_, depth);
      }
      pressed_[i] = pressed ? pressed_[i] + 1 : 0;
      if (pressed && pressed_[i] == 1) ++pressings_;
      longest_ = std::max(longest_, pressed_[i]);
      if ((deep || pressed_[i] > kGrace) && faults_++ < 5) {
        ADD_FAILURE() << "seed " << seed << " at " << engine().time().time << " s: " << tank->name()
                      << " at (" << at.x << ", " << at.y << ") "
                      << (out > kSlack ? "off the field" : "in steel or water")
                      << (deep ? "" : " for too long");
      }
    }
  }
  void Report() const {
    std::printf(
        "[ soak     ] tanks pressed more than 0.02 into the outer wall, steel or water: %d times, for at "
        "most %d "
        "frames; deepest %.3f (into terrain in steps of 0.05)\n",
        pressings_, longest_, deepest_);
  }

  std::vector<int> pressed_;  // per slot, frames in a row it has been pressed in
  int pressings_ = 0;
  int longest_ = 0;
  float deepest_ = 0;
  int faults_ = 0;
  LayerMask mask_;
};

TEST_F(BattleSoak, TheHeadquartersFallsInMostSeedsAndEveryTankStaysOnTheField) {
  std::vector<double> falls;
  int standing = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Begin(seed);
    const double begun = engine().time().time;
    while (!Match().IsGameOver() && engine().time().time - begun < kLimitSeconds) {
      Frames(1);
      CheckTanks(seed);
    }
    if (Match().IsGameOver()) {
      falls.push_back(engine().time().time - begun);
    } else {
      ++standing;
    }
  }
  std::sort(falls.begin(), falls.end());
  const auto at = [&](double q) {
    return falls.empty() ? 0.0 : falls[static_cast<std::size_t>(q * (falls.size() - 1))];
  };
  std::printf(
      "[ soak     ] %d seeds: the headquarters fell in %zu (still standing after %.0f s: %d); seconds to the "
      "fall: min %.1f, 10%% %.1f, median %.1f, mean %.1f, 90%% %.1f, max %.1f\n",
      kSeeds, falls.size(), kLimitSeconds, standing, at(0), at(0.1), at(0.5),
      falls.empty() ? 0.0
                    : std::accumulate(falls.begin(), falls.end(), 0.0) / static_cast<double>(falls.size()),
      at(0.9), at(1));
  Report();
  EXPECT_GT(falls.size(), static_cast<std::size_t>(kSeeds / 2));
}

// Map 1 has neither steel nor water; map 287 (index 286) has both, fortresses, and the later stages' faster
// refills and stronger enemies.
TEST_F(BattleSoak, OnAMapWithSteelWaterAndFortressesEveryTankStaysOnTheFieldAndOutOfThem) {
  constexpr int kIndex = 286;
  for (std::uint32_t seed = 1; seed <= kTerrainSeeds; ++seed) {
    Begin(seed, kIndex);
    ASSERT_EQ(engine().FindGameObjectsWithTag("EnemyForterss").size(), 2u);
    ASSERT_GT(Map().Layer("Water")->usedTileCount(), 0);
    ASSERT_GT(Map().Layer("Steel")->usedTileCount(), 0);
    const double begun = engine().time().time;
    while (!Match().IsGameOver() && engine().time().time - begun < 90) {
      Frames(1);
      CheckTanks(seed);
    }
  }
  Report();
}

TEST_F(BattleSoak, AllTwentyEnemiesComeWhenEachIsKilledAsItAppears) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    Begin(seed);
    EnemyWaveWatch watch(engine());
    const double begun = engine().time().time;
    while (watch.spawns().size() < 20 && engine().time().time - begun < 120) {
      Frames(1);
      watch.Look(/*kill=*/true);
      CheckTanks(seed);
    }
    ASSERT_EQ(watch.spawns().size(), 20u) << "seed " << seed;
    RunFor(3.1f);
    EXPECT_EQ(Panel().NumberTankNPC(), 0) << "seed " << seed;
    EXPECT_TRUE(Match().IsWin()) << "seed " << seed;
    EXPECT_FALSE(Match().IsGameOver()) << "seed " << seed;
  }
  Report();
}

}  // namespace
}  // namespace orv::test
