// Battle frames drawn off screen at 1280 × 720, in milliseconds per frame, with the draws per frame and the
// tile layers' chunk pictures drawn again per frame:
// - a full battlefield: 26 × 26 cells in two tile layers (bricks as four quarter pieces, steel whole), 20
//   animated tanks and the HUD texts; once untouched, once with a brick piece shot away every frame;
// - the battle scene of campaign map 1 from the build's packs, played by the scripted player (a whole frame:
//   the game's step and the drawing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BuildFolder.h"
#include "PlayFolder.h"
#include "battlefield/GRIVLoadingGame.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "match/AutoPlayer.h"
#include "match/ScenePlay.h"
#include "platform/ads/LocalAds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/tilemap/TileSet.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVDataManager.h"

namespace {

using namespace orv;

constexpr float kPpu = 53.3333f;
constexpr float kFrame = 1.0f / 60;
constexpr std::uint32_t kBrick = 1;
constexpr std::uint32_t kSteel = 2;

RgbaImage SolidPixels(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  RgbaImage image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.At(x, y);
      const bool edge = x == 0 || y == 0;
      p[0] = edge ? r / 2 : r;
      p[1] = edge ? g / 2 : g;
      p[2] = edge ? b / 2 : b;
      p[3] = 255;
    }
  }
  return image;
}

Sprite Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, const char* name) {
  return Sprite::Whole(Texture::Create(SolidPixels(w, h, r, g, b)), name, kPpu);
}

// The chunk pictures all tile layers have drawn so far.
double ChunksRedrawn(const Engine& engine) {
  double total = 0;
  for (const TilemapRenderer* layer : engine.FindObjectsOfType<TilemapRenderer>())
    total += static_cast<double>(layer->chunksRedrawn());
  return total;
}

// Runs the timed frames and reports the draws and the chunk pictures drawn again per frame.
template <class BeforeFrame>
void TimeFrames(benchmark::State& state, Engine& engine, BeforeFrame beforeFrame) {
  auto& render = *engine.GetSystem<RenderSystem>();
  double draws = 0;
  const double chunksBefore = ChunksRedrawn(engine);
  for (auto _ : state) {
    beforeFrame();
    engine.Frame(kFrame);
    draws += static_cast<double>(render.renderer().drawCount());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["draws_per_frame"] = frames > 0 ? draws / frames : 0;
  state.counters["chunks_redrawn_per_frame"] =
      frames > 0 ? (ChunksRedrawn(engine) - chunksBefore) / frames : 0;
}

// Counts up the score so the HUD text changes every frame, as it does in battle.
struct ScoreTicker : Component {
  Ref<Text> score;
  int points = 0;
  void Update() override { score->SetText("SCORE " + std::to_string(points += 100)); }
};

Tilemap& AddLayer(Engine& engine, const std::shared_ptr<TileSet>& tiles, float cell) {
  GameObject& layer = engine.CreateObject("Layer");
  layer.transform().SetPosition({-3.6f, 0.9f - 3.9f});
  auto& tilemap = layer.AddComponent<Tilemap>();
  tilemap.SetTileSet(tiles);
  tilemap.SetCellSize({cell, cell});
  layer.AddComponent<TilemapRenderer>();
  return tilemap;
}

// Returns the brick layer.
Tilemap& BuildBattlefield(Engine& engine) {
  GameObject& eye = engine.CreateObject("Main Camera");
  eye.transform().SetPosition({0.3f, 0.9f, -10});
  eye.AddComponent<Camera>().orthographicSize = 5;

  RgbaImage sheet(24, 16);
  const RgbaImage brick = SolidPixels(8, 8, 170, 70, 40);
  const RgbaImage steel = SolidPixels(16, 16, 180, 180, 190);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) {
      const std::uint8_t* from = x < 16 ? steel.At(x, y) : y < 8 ? brick.At(x - 16, y) : nullptr;
      if (from) std::copy(from, from + 4, sheet.At(x, y));
    }
  }
  engine.GetSystem<RenderSystem>()->sprites().Add(
      SpriteSheet::Create("tiles", Texture::Create(std::move(sheet)),
                          R"({"pixelsPerUnit": 53.3333, "sprites": {
        "steel": {"x": 0, "y": 0, "w": 16, "h": 16}, "brick": {"x": 16, "y": 0, "w": 8, "h": 8}}})"));
  auto tiles = std::make_shared<TileSet>();
  tiles->Set(kBrick, std::make_shared<TileKind>(TileKind{"brick", {}, TileColliderKind::None}));
  tiles->Set(kSteel, std::make_shared<TileKind>(TileKind{"steel", {}, TileColliderKind::None}));
  Tilemap& bricks = AddLayer(engine, tiles, 0.15f);
  Tilemap& steels = AddLayer(engine, tiles, 0.3f);
  for (int row = 0; row < 26; ++row) {
    for (int col = 0; col < 26; ++col) {
      if ((row + col) % 3 == 0) {
        steels.SetTile({col, row}, kSteel);
        continue;
      }
      for (int piece = 0; piece < 4; ++piece)
        bricks.SetTile({2 * col + piece % 2, 2 * row + piece / 2}, kBrick);
    }
  }
  SpriteAnimationClip tracks{
      "move", {Solid(32, 32, 230, 190, 40, "a"), Solid(32, 32, 200, 160, 30, "b")}, 12, true};
  for (int i = 0; i < 20; ++i) {
    GameObject& tank = engine.CreateObject("Tank");
    tank.transform().SetPosition({-3.3f + 0.6f * (i % 13), 4.2f - 0.6f * (i / 13) * 5});
    tank.transform().SetEulerZ(90.0f * (i % 4));
    tank.AddComponent<SpriteRenderer>(tracks.frames[0], 5);
    tank.AddComponent<SpriteAnimation>().Play(tracks);
  }

  Canvas& hud = UiBuilder::CreateCanvas(engine, "HUD");
  const char* labels[] = {"STAGE 12", "x 20", "x 3", "HI 120000", "X 3", "X 1", "X 2", "X 0"};
  for (int i = 0; i < 8; ++i) {
    UiBuilder::CreateText(hud.gameObject(), "Label", labels[i], 28, {i < 4 ? 0.0f : 1.0f, 1},
                          {i < 4 ? 20.0f : -20.0f, -20.0f - 60 * (i % 4)}, {220, 50}, TextAnchor::MiddleLeft);
  }
  auto& ticker = hud.gameObject().AddComponent<ScoreTicker>();
  ticker.score = &UiBuilder::CreateText(hud.gameObject(), "Score", "SCORE 0", 28, {0, 0}, {20, 20}, {260, 50},
                                        TextAnchor::MiddleLeft);
  return bricks;
}

void BM_BattlefieldFrameOffscreen(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(1280, 720));
  BuildBattlefield(engine);
  engine.Frame(kFrame);
  TimeFrames(state, engine, [] {});
}
BENCHMARK(BM_BattlefieldFrameOffscreen)->Unit(benchmark::kMillisecond);

// The worst case for the kept pictures: a brick piece shot away every frame, one after another (cells that
// hold steel have no brick to shoot).
void BM_BattlefieldFrameOffscreenBrickShotEachFrame(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(1280, 720));
  Tilemap& bricks = BuildBattlefield(engine);
  engine.Frame(kFrame);
  int shot = 0;
  TimeFrames(state, engine, [&] {
    const int cell = shot++ % (52 * 52);
    bricks.EraseTile({cell % 52, cell / 52});
  });
}
BENCHMARK(BM_BattlefieldFrameOffscreenBrickShotEachFrame)->Unit(benchmark::kMillisecond);

// Campaign map 1 as the player sees it, the scripted player at the controls: 10 s of a match, far from its
// end.
class PlayedBattle {
 public:
  PlayedBattle() {
    Random::Seed(1);
    GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Classic));
    GRIVDataManager::SetLevelFlag(0);
    GRIVLoadingGame::ResetRunState();
    GRIVPhysicsLayers::Apply(PhysicsWorld::Of(engine).layers());
    player = &engine.AddSystem<AutoPlayer>();
    engine.AddSystem<InputSystem>();
    engine.AddSystem<AudioSystem>(std::make_unique<MixerAudioBackend>(true));
    engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(1280, 720));
    engine.AddSystem<LocalAds>(engine);
    engine.AddSystem<LocalGameServices>(engine);
    engine.scenes().Register(std::string(kScenePlayName), BuildScenePlay);
    engine.scenes().LoadScene(kScenePlayName);
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // past the scene's build and the first spawns
  }

  Engine engine;
  AutoPlayer* player = nullptr;
};

void BM_BattleSceneFrameOffscreen(benchmark::State& state) {
  const bench::PlayFolder folder(bench::BuildFolder());
  {
    PlayedBattle battle;
    TimeFrames(state, battle.engine, [] {});
    if (battle.player->over()) state.SkipWithError("the match ended while it was timed");
  }
}
BENCHMARK(BM_BattleSceneFrameOffscreen)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return orv::bench::RunWithBuildFolder(argc, argv);
}
