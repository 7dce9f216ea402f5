/*
 * Keeps a label on a screen canvas over this object's world position. Awake makes the label, Show
 * fills it, LateUpdate moves it each frame and OnDestroy removes it. Without the canvas no label
 * is made and the other calls do nothing.
 */
#include "match/FloatingText.h"

#include <algorithm>

#include "battlefield/BattlefieldPlacement.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

void FloatingText::Awake() {
  GameObject* canvas = engine().Find(kCanvasName);
  if (!canvas) return;
  Text& label = UiBuilder::CreateText(*canvas, "TxtPointText", "", 22, {0, 0}, {0, 0}, kLabelSize);
  // Centred on its point, so that it can be kept inside the field from every side.
  label.rectTransform()->Place({0, 0}, {0, 0}, kLabelSize);
  label.bold = true;
  label.outlineWidth = 2;
  _label = label;
  // Placed at once, so the label does not wait at the canvas corner for the first LateUpdate.
  LateUpdate();
}

void FloatingText::Show(std::string text, Color color) {
  if (!_label) return;
  _label->SetText(std::move(text));
  _label->SetColor(color);
}

void FloatingText::LateUpdate() {
  if (!_camera) _camera = Camera::Main(engine());
  const Camera* camera = _camera.get();
  auto* rect = _label ? _label->rectTransform() : nullptr;
  const auto* canvas = _label ? _label->gameObject().GetComponentInParent<Canvas>() : nullptr;
  if (!camera || !rect || !canvas) return;
  // Canvas units from the bottom-left corner of the screen.
  const float scale = canvas->scaleFactor();
  const auto onCanvas = [camera, scale](Vec2 world) {
    const Vec2 screen = camera->WorldToScreenPoint(world);
    // Screen y counts down from the top, canvas y up.
    return Vec2{screen.x / scale, (static_cast<float>(camera->pixelHeight()) - screen.y) / scale};
  };
  using P = BattlefieldPlacement;
  // The centre stays half a label inside: 60 units from the sides, 16 from top and bottom.
  const Vec2 low = onCanvas({P::kLeft, P::kBottom}) + kLabelSize * 0.5f;
  const Vec2 high = onCanvas({P::kRight, P::kTop}) - kLabelSize * 0.5f;
  const Vec2 at = onCanvas(transform().position().xy());
  // std::clamp needs low <= high; std::max keeps that when the field is smaller than the label.
  rect->SetAnchoredPosition(
      {std::clamp(at.x, low.x, std::max(low.x, high.x)), std::clamp(at.y, low.y, std::max(low.y, high.y))});
}

void FloatingText::OnDestroy() {
  if (_label) engine().Destroy(_label->gameObject());
}

}  // namespace orv
