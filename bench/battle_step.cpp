// One frame of the battle scene that runs exactly one fixed step (0.02 s): a campaign map from the built
// packs (map 1, and map 287 with its steel, water and fortresses), the player's tank driving, four enemies
// moving and ten bullets in flight (fired again as they land). Reported per step; no picture is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildFolder.h"
#include "PlayFolder.h"
#include "battlefield/BattlefieldPlacement.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "match/ScenePlay.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GRIVDataManager.h"

namespace {

using namespace orv;
using P = BattlefieldPlacement;

constexpr float kStep = 0.02f;
constexpr int kEnemyColumns[] = {0, 1, 11, 12};

class Battle {
 public:
  // `map`: the campaign map's number, from 1.
  Battle(const std::filesystem::path& buildDir, int map) : folder_(buildDir) {
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
    GRIVDataManager::SetLevelFlag(map - 1);
    GRIVDataManager::SetLevelTankPlayer(4);
    engine.scenes().Register(std::string(kScenePlayName), BuildScenePlay);
    engine.scenes().LoadScene(kScenePlayName);
    for (int i = 0; i < 3; ++i) engine.Frame(kStep);
    auto& directory = GRIVGetComponent::Instance(engine);
    tanks = directory.TankManager();
    bullets = directory.BulletManager();
    // Enemies in the top row, which both maps leave open, each level 3 (two bullets in the air): two at
    // each side, clear of the headquarters' columns as they drift, so that the battle goes on.
    for (int slot = 0; slot < 4; ++slot) {
      GameObject& enemy =
          engine.Instantiate(tanks->enemyTankTemplate, Vec3(P::BlockCentre(0, kEnemyColumns[slot])), 180);
      enemy.GetComponent<GRIVEnemy>()->InitTank(
          3, GRIVDictionaryEnemy::DicHP().at(3), GRIVDictionaryEnemy::DicSpeeds().at(3), 2,
          GRIVDictionaryEnemy::DicRateOfFire().at(3), false, false, slot, slot, GRIVTankType::TANK_ENEMY_BOT);
      enemies.push_back(&enemy);
    }
    for (int i = 0; i < 3; ++i) engine.Frame(kStep);
  }
  // Keeps everything moving and ten bullets in the air, then runs one step.
  void Step() {
    GameObject* player = tanks->lsObjectTanks.empty() ? nullptr : tanks->lsObjectTanks[0].get();
    // The player drives up and down from its place beside the headquarters, firing two bullets its way (never
    // sideways into the headquarters, which would end the battle).
    const int direction = (step_ / 60) % 2 == 0 ? 0 : 1;
    tanks->StartMoveTank(direction);
    if (player && bullets->BulletsInFlight(*player) < 2) bullets->FireBulletPlayer();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      GameObject& enemy = *enemies[i];
      auto* body = enemy.GetComponent<Rigidbody2D>();
      const float sideways = ((step_ / 40 + static_cast<int>(i)) % 2 == 0) ? 1.0f : -1.0f;
      if (body) body->SetVelocity({sideways * 1.8f, 0});
      while (bullets->BulletsInFlight(enemy) < 2) {
        const std::size_t before = bullets->BulletsInFlight(enemy);
        bullets->FireBulletEnemys(enemy, 180);
        if (bullets->BulletsInFlight(enemy) == before) break;
      }
    }
    engine.Frame(kStep);
    ++step_;
  }

  std::size_t BulletsInFlight() {
    std::size_t count = 0;
    for (GameObject* enemy : enemies) count += bullets->BulletsInFlight(*enemy);
    if (GameObject* player = tanks->lsObjectTanks.empty() ? nullptr : tanks->lsObjectTanks[0].get()) {
      count += bullets->BulletsInFlight(*player);
    }
    return count;
  }

  Engine engine;

 private:
  // Declared after the engine: the store closes and the folder goes before the engine is torn down.
  bench::PlayFolder folder_;
  Ref<GRIVTankManager> tanks;
  Ref<GRIVBulletManager> bullets;
  std::vector<GameObject*> enemies;
  int step_ = 0;
};

// Bullets wear the bricks down; a fresh battle every 3 s of game time keeps the field as a match sees it,
// and comes before the enemies' own aim can bring the headquarters down (after 3.7 s at the soonest).
constexpr int kStepsPerBattle = 150;

void BM_BattleFixedStep(benchmark::State& state) {
  const int map = static_cast<int>(state.range(0));
  auto battle = std::make_unique<Battle>(bench::BuildFolder(), map);
  // Sampled now and then, outside the timing.
  double flying = 0;
  double bricks = 0;
  int samples = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    if (steps > 0 && steps % 50 == 0) {
      state.PauseTiming();
      flying += static_cast<double>(battle->BulletsInFlight());
      bricks += static_cast<double>(battle->engine.FindGameObjectsWithTag("Brick").size());
      ++samples;
      if (steps % kStepsPerBattle == 0) {
        battle.reset();  // the class-level services of one battle must be gone before the next is made
        battle = std::make_unique<Battle>(bench::BuildFolder(), map);
      }
      state.ResumeTiming();
    }
    battle->Step();
    ++steps;
  }
  state.counters["bullets_in_flight"] = samples > 0 ? flying / samples : 0;
  state.counters["brick_pieces"] = samples > 0 ? bricks / samples : 0;
}
BENCHMARK(BM_BattleFixedStep)->ArgName("map")->Arg(1)->Arg(287)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return orv::bench::RunWithBuildFolder(argc, argv);
}
