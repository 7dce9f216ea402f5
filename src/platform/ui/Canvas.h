#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/OverlayRenderable.h"
#include "platform/render/Renderer.h"

namespace orv {

class Graphic;
class GameObject;
class RectTransform;

// The root of a screen-space UI tree. Its rectangle is the screen in canvas units: with ScaleWithScreenSize
// one unit is referenceResolution-relative (a 1280-wide reference on a 2560-wide screen draws every unit as
// two pixels), matching the width (matchWidthOrHeight 0), the height (1) or a blend; with ConstantPixelSize
// the scale factor is whatever code sets. With screenMatchMode Expand the canvas instead keeps at least the
// reference size on both axes (a 4:3 screen gives a taller canvas, a 19.5:9 one a wider), so a layout made
// for the reference fits every aspect. Children draw in hierarchy order, later ones on top; pointer hits go
// to the topmost graphic that takes rays.
class Canvas : public OverlayRenderable {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  static constexpr Color kFocusColor = Color::Bytes(255, 214, 60);

  Canvas() { ListAs<Canvas>(); }

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

  // Sets a fixed scale factor (switches to ConstantPixelSize).
  void SetScaleFactor(float factor);
  float scaleFactor() const;

  // Lays the tree out for the current output size (the render system's, else the last known, 1280 × 720 at
  // first). Drawing and hit tests do this themselves.
  void UpdateLayout();
  void UpdateLayout(int screenWidth, int screenHeight);

  // The topmost graphic at a screen point that takes rays (inside every mask above it), or none.
  Graphic* Raycast(Vec2 screenPoint);

  void DrawOverlay(RenderContext& context) override;

 protected:
  void Awake() override;

 private:
  struct Item {
    Ref<Graphic> graphic;
    ScreenRect clip;
    bool clipped;
  };
  void LayoutNode(GameObject& node, bool clipped, ScreenRect clip);
  // The frame around the button that has the keyboard's focus, when it is on this canvas.
  void DrawFocus(RenderContext& context);
  bool IsNested() const;

  float scaleFactor_ = 1;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  std::vector<Item> items_;
};

}  // namespace orv
