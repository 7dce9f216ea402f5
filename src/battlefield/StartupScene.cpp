#include "battlefield/StartupScene.h"

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadingGame.h"
#include "battlefield/LoadingScreen.h"
#include "platform/core/Engine.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/GRIVSpawnLife.h"

namespace orv {

namespace {

// The intro picture starts above the screen (also a 4:3 one) and slides down to the centre.
constexpr float kIntroStartY = 620;

}  // namespace

void BuildStartupScene(Engine& engine) {
  // Created in this order so that the packs are open before the start-up component and the screen start.
  engine.CreateObject("FlashScene").AddComponent<GRIVFlashScene>();
  if (!GRIVSpawnLife::Live()) engine.CreateObject("GRIVSpawnLife").AddComponent<GRIVSpawnLife>();
  auto& loading = engine.CreateObject("LoadingGame").AddComponent<GRIVLoadingGame>();

  Canvas& canvas = UiBuilder::CreateCanvas(engine, "LoadingCanvas");
  canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
  GameObject& root = canvas.gameObject();
  auto& screen = root.AddComponent<LoadingScreen>();
  screen.loading = loading;
  // Over the whole screen at the picture's own shape, whatever the window's (as the menu's background).
  Image& background = UiBuilder::CreateImage(root, "Background", {}, Anchor::kCentre, {}, {});
  background.rectTransform()->Stretch();
  background.coverRect = true;
  background.SetColor(Color::Bytes(12, 12, 18));
  background.raycastTarget = false;
  screen.background = background;

  Image& intro = UiBuilder::CreateImage(root, "Intro", {}, Anchor::kCentre, {0, kIntroStartY}, {540, 132});
  intro.SetColor(Color::Bytes(0, 0, 0, 0));
  screen.intro = intro;
  loading.objectMenu = intro.gameObject();

  Image& barBack = UiBuilder::CreateImage(root, "LoadingBar", {}, Anchor::kCentre, {0, -190}, {520, 36});
  barBack.SetColor(Color::Bytes(0, 0, 0, 0));
  screen.barBack = barBack;
  Image& barFill = UiBuilder::CreateImage(barBack.gameObject(), "Fill", {}, {0, 0.5f}, {8, 0}, {504, 24});
  barFill.SetColor(Color::Bytes(0, 0, 0, 0));
  screen.barFill = barFill;
  Text& label =
      UiBuilder::CreateText(root, "LoadingText", "Loading", 22, Anchor::kCentre, {0, -236}, {520, 32});
  label.SetColor(Color::Bytes(200, 200, 210));
}

}  // namespace orv
