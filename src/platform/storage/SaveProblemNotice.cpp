/*
 * Puts up a banner when the settings store reports that it cannot save, and hides it after a fixed
 * time. ShowIfNeeded builds the canvas and attaches the component; from then on Update alone runs
 * the clock.
 */
#include "platform/storage/SaveProblemNotice.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {
// Above every scene's canvases and the service screens.
constexpr int kCanvasOrder = 10000;
}  // namespace

GameObject* SaveProblemNotice::ShowIfNeeded(Engine& engine) {
  const std::string problem = Settings::Store().SaveProblem();
  if (problem.empty()) return nullptr;
  Canvas& canvas = UiBuilder::CreateCanvas(engine, "SaveProblemNotice", kCanvasOrder);
  GameObject& root = canvas.gameObject();
  engine.DontDestroyOnLoad(root);
  Image& band = UiBuilder::CreateImage(root, "Band", {}, {0.5f, 1}, {0, -12}, {1200, 96});
  band.SetColor(Color::Bytes(120, 20, 20, 230));
  // Neither the band nor its text takes taps, so the game below stays usable.
  band.raycastTarget = false;
  Text& text =
      UiBuilder::CreateText(band.gameObject(), "Text", TextFor(problem), 24, {0.5f, 0.5f}, {}, {1160, 88});
  text.raycastTarget = false;
  root.AddComponent<SaveProblemNotice>();
  return &root;
}

void SaveProblemNotice::Update() {
  const double now = time().unscaledTime;
  // A negative value means not started: a first Update at 3.0 s hides the banner at 13.0 s.
  if (shownAt_ < 0) shownAt_ = now;
  if (now - shownAt_ >= kShownSeconds) gameObject().SetActive(false);
}

}  // namespace orv
