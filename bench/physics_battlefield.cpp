// Physics cost of a battlefield: one fixed step with every layer of the 13 x 13 block field populated, and
// the cost of erasing brick pieces (what a bullet hit does).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "battlefield/GRIVPhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider.h"

namespace {

using namespace orv;

constexpr float kStep = 0.02f;
constexpr std::uint32_t kTile = 0;
// Block rows (world y) in which the tanks and bullets drive, left and right.
constexpr std::array<float, 5> kLanes = {3.6f, 2.4f, 1.2f, 0.0f, -1.2f};

Template Cell(const char* tag, float size, int layer) {
  return {tag, [=](GameObject& o) {
            o.SetTag(tag);
            o.SetLayer(layer);
            auto& box = o.AddComponent<BoxCollider2D>();
            box.SetSize({size, size});
            box.SetTrigger(true);
          }};
}

// The field of the game's placement: a grid at (0.3, 0.6) with both brick layers (52 x 52 cells of 0.15),
// steel and water (26 x 26 cells of 0.3), every cell filled, each with its trigger cell object and its tile
// box; four outer walls; five tanks and twelve bullets. With `lanes`, the cells of the tanks' rows are left
// empty.
struct Battlefield {
  Engine engine;
  std::vector<Tilemap*> layers;
  std::vector<Rigidbody2D*> tanks;
  std::vector<GameObject*> bullets;
  float phase = 0;

  explicit Battlefield(bool lanes) {
    GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
    GameObject& stage = engine.CreateObject("Stage");
    stage.AddComponent<Grid>().SetCellSize({0.3f, 0.3f});
    stage.transform().SetPosition(Vec3{0.3f, 0.6f, 0});
    AddLayer(stage, "Brick", 0.15f, {-26, -24, 25, 27}, GRIVPhysicsLayers::kBrick, "Brick", lanes);
    AddLayer(stage, "Brick + Eagle", 0.15f, {-26, -24, 25, 27}, GRIVPhysicsLayers::kBrick, "Brick", lanes);
    AddLayer(stage, "Steel", 0.3f, {-13, -12, 12, 13}, GRIVPhysicsLayers::kSteel, "Steel", lanes);
    AddLayer(stage, "Water", 0.3f, {-13, -12, 12, 13}, GRIVPhysicsLayers::kRiver, "Water", lanes);
    AddWall({0.3f, 5.1f}, {8.4f, 0.6f});
    AddWall({0.3f, -3.3f}, {8.4f, 0.6f});
    AddWall({-3.9f, 0.9f}, {0.6f, 7.8f});
    AddWall({4.5f, 0.9f}, {0.6f, 7.8f});
    for (std::size_t i = 0; i < kLanes.size(); ++i) AddTank(i);
    for (int i = 0; i < 12; ++i) AddBullet(i);
    engine.Frame(kStep);
  }

  void AddLayer(GameObject& stage, const char* name, float cell, CellBounds bounds, int layer,
                const char* tag, bool lanes) {
    GameObject& object = engine.CreateObject(name, &stage);
    object.SetLayer(layer);
    auto tiles = std::make_shared<TileSet>();
    tiles->Set(kTile,
               std::make_shared<TileKind>(TileKind{tag, Cell(tag, cell, layer), TileColliderKind::Box}));
    auto& map = object.AddComponent<Tilemap>();
    map.SetTileSet(tiles);
    map.SetCellSize({cell, cell});
    map.SetBounds(bounds);
    object.AddComponent<TilemapCollider>();
    for (int y = bounds.yMin; y <= bounds.yMax; ++y) {
      for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
        if (lanes && InLane(map.GetCellCenterWorld({x, y}).y)) continue;
        map.SetTile({x, y}, kTile);
      }
    }
    layers.push_back(&map);
  }

  static bool InLane(float y) {
    for (float lane : kLanes) {
      if (y > lane - 0.3f && y < lane + 0.3f) return true;
    }
    return false;
  }

  void AddWall(Vec2 at, Vec2 size) {
    GameObject& wall = engine.CreateObject("Wall");
    wall.SetTag("Wall");
    wall.SetLayer(GRIVPhysicsLayers::kWall);
    wall.transform().SetPosition(at);
    wall.AddComponent<BoxCollider2D>().SetSize(size);
  }

  void AddTank(std::size_t index) {
    GameObject& tank = engine.CreateObject(index == 0 ? "TankPlayer" : "TankBot");
    tank.SetLayer(index == 0 ? GRIVPhysicsLayers::kTankPlayer : GRIVPhysicsLayers::kTankBot);
    tank.transform().SetPosition(Vec2{-3.3f + 1.2f * static_cast<float>(index), kLanes[index]});
    auto& body = tank.AddComponent<Rigidbody2D>();
    body.SetFixedRotation(true);
    tank.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
    tanks.push_back(&body);
  }

  void AddBullet(int index) {
    GameObject& bullet = engine.CreateObject("Bullet");
    bullet.transform().SetPosition(Vec2{-3.0f + 0.5f * static_cast<float>(index), kLanes[index % 5]});
    bullet.AddComponent<Rigidbody2D>().SetFixedRotation(true);
    auto& box = bullet.AddComponent<BoxCollider2D>();
    box.SetSize({0.1f, 0.1f});
    box.SetTrigger(true);
    bullets.push_back(&bullet);
  }

  // Tanks drive back and forth along their rows at 2.4 units per second; bullets are moved by their
  // transforms (as flight tweens do) at 5 units per second, wrapping around the field.
  void Step() {
    phase += kStep;
    const float direction = static_cast<int>(phase / 1.5f) % 2 == 0 ? 1.0f : -1.0f;
    for (Rigidbody2D* tank : tanks) tank->MovePosition(tank->position() + Vec2{direction * 0.048f, 0});
    for (GameObject* bullet : bullets) {
      Vec3 p = bullet->transform().position();
      p.x = p.x + 0.1f > 4.0f ? -3.4f : p.x + 0.1f;
      bullet->transform().SetPosition(p);
    }
    engine.Frame(kStep);
  }
};

void BM_BattlefieldStep(benchmark::State& state) {
  Battlefield field(state.range(0) != 0);
  for (int i = 0; i < 50; ++i) field.Step();
  for (auto _ : state) field.Step();
}
// 0: every cell filled, tanks and bullets inside the bricks (the worst case); 1: the tanks' rows left empty.
BENCHMARK(BM_BattlefieldStep)->ArgName("lanes")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Erasing the four pieces of a brick strip in a full brick layer, as a hit does: the tiles, their cell
// objects (destroyed at the end of the frame) and the rebuilt rows of the layer's collider (made when the
// physics next needs them; a far-away query stands for the next step). The pieces are put back, and a step
// run, untimed.
void BM_EraseFourBrickPieces(benchmark::State& state) {
  Battlefield field(false);
  Tilemap& bricks = *field.layers[0];
  PhysicsWorld& world = PhysicsWorld::Of(field.engine);
  int column = 0;
  for (auto _ : state) {
    const int x = -26 + column % 52;
    for (int y = 0; y < 4; ++y) bricks.EraseTile({x, y});
    field.engine.Frame(0);
    benchmark::DoNotOptimize(world.OverlapBox({100, 100}, {0.1f, 0.1f}, 0));
    state.PauseTiming();
    for (int y = 0; y < 4; ++y) bricks.SetTile({x, y}, kTile);
    field.Step();
    ++column;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EraseFourBrickPieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
