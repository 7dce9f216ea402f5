// One frame of a full battlefield drawn off screen at 1280 × 720: 26 × 26 cells (bricks as four quarter
// pieces, steel whole), 20 animated tanks and the HUD texts. Reported in milliseconds per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

using namespace orv;

constexpr float kPpu = 53.3333f;

Sprite Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, const char* name) {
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
  return Sprite::Whole(Texture::Create(std::move(image)), name, kPpu);
}

// Counts up the score so the HUD text changes every frame, as it does in battle.
struct ScoreTicker : Component {
  Ref<Text> score;
  int points = 0;
  void Update() override { score->SetText("SCORE " + std::to_string(points += 100)); }
};

void BuildBattlefield(Engine& engine) {
  GameObject& eye = engine.CreateObject("Main Camera");
  eye.transform().SetPosition({0.3f, 0.9f, -10});
  eye.AddComponent<Camera>().orthographicSize = 5;

  const Sprite brick = Solid(8, 8, 170, 70, 40, "brick");
  const Sprite steel = Solid(16, 16, 180, 180, 190, "steel");
  for (int row = 0; row < 26; ++row) {
    for (int col = 0; col < 26; ++col) {
      const float x = -3.45f + 0.3f * col;
      const float y = 4.65f - 0.3f * row;
      if ((row + col) % 3 == 0) {
        GameObject& cell = engine.CreateObject("Steel");
        cell.transform().SetPosition({x, y});
        cell.AddComponent<SpriteRenderer>(steel);
        continue;
      }
      for (int piece = 0; piece < 4; ++piece) {
        GameObject& cell = engine.CreateObject("Brick");
        cell.transform().SetPosition({x - 0.075f + 0.15f * (piece % 2), y - 0.075f + 0.15f * (piece / 2)});
        cell.AddComponent<SpriteRenderer>(brick);
      }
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
}

void BM_BattlefieldFrameOffscreen(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<RenderSystem>(Renderer::CreateOffscreen(1280, 720));
  BuildBattlefield(engine);
  engine.Frame(1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.counters["sprites"] = static_cast<double>(engine.objectCount());
}
BENCHMARK(BM_BattlefieldFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
