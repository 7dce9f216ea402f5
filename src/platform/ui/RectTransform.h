#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"

namespace orv {

// The rectangle of a UI object inside its parent's, in canvas units (the canvas's reference pixels):
//   anchorMin/anchorMax  fractions of the parent's rectangle the corners are tied to (equal: a fixed size)
//   pivot                the point (fraction from the bottom-left) that the position places and scaling keeps
//   sizeDelta            the size, or for stretched axes how much larger than the anchor span
//   anchoredPosition     the pivot's offset from the anchor point
// The object's Transform follows: its local position is the pivot's offset from the parent's pivot, and code
// that moves the Transform (tweens) moves the rectangle. Its local scale scales the rectangle about the
// pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Shorthands: fixed size at an anchor point; stretched over the parent with insets (left, bottom, right,
  // top).
  void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // From the last layout: own size in canvas units, and where the rectangle lies on the screen.
  Vec2 size() const { return size_; }
  ScreenRect screenRect() const { return screenRect_; }
  // Output pixels per canvas unit along each axis at this object (canvas scale times the scales above).
  Vec2 pixelScale() const { return worldScale_; }
  // A screen point in this rectangle's units, measured from its pivot (y up).
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const { return screenRect_.Contains(screen); }

  // Layout, run by the canvas from the root down: parent's size, its pivot on the screen (pixels, y up) and
  // its pixels per unit; screenHeight flips y.
  void Layout(Vec2 parentSize, Vec2 parentPivot, Vec2 parentPivotScreen, Vec2 parentScale,
              float screenHeight);
  Vec2 pivotScreen() const { return pivotScreen_; }

 private:
  Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;

  Vec2 anchoredPosition_;
  Vec2 lastReference_;
  Vec3 lastWritten_;
  bool laidOut_ = false;
  Vec2 size_{100, 100};
  Vec2 worldScale_{1, 1};
  Vec2 pivotScreen_;
  float screenHeight_ = 0;
  ScreenRect screenRect_;
};

}  // namespace orv
