#pragma once

#include "platform/core/Component.h"
#include "platform/render/Tintable.h"

namespace orv {

class Renderer;
class TextRenderer;
class RectTransform;

struct UiDrawContext {
  Renderer& renderer;
  TextRenderer& text;
};

// A UI element that draws inside its object's RectTransform. With raycastTarget it also takes pointer hits,
// which blocks whatever lies below it.
class Graphic : public Component, public Tintable {
 public:
  bool raycastTarget = true;

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // A multiplier set by the widget that owns this graphic for its state (pressed, disabled), kept apart from
  // the colour that code sets.
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const;

  RectTransform* rectTransform() const;
  virtual void DrawGraphic(UiDrawContext& context, const RectTransform& rect) = 0;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
};

}  // namespace orv
