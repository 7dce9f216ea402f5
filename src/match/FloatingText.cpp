#include "match/FloatingText.h"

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
  Text& label = UiBuilder::CreateText(*canvas, "TxtPointText", "", 22, {0, 0}, {0, 0}, {120, 32});
  label.bold = true;
  label.outlineWidth = 2;
  _label = label;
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
  const Vec2 screen = camera->WorldToScreenPoint(transform().position().xy());
  const float scale = canvas->scaleFactor();
  rect->SetAnchoredPosition(
      {screen.x / scale, (static_cast<float>(camera->pixelHeight()) - screen.y) / scale});
}

void FloatingText::OnDestroy() {
  if (_label) engine().Destroy(_label->gameObject());
}

}  // namespace orv
