/*
 * Resolves anchors, pivot, size and offset into a Transform position and a screen rectangle.
 * Layout needs the parent's results first and leaves the size, scale and screen pivot from which
 * the children are laid out in turn. The offset lives both in anchoredPosition_ and in the
 * Transform; lastWritten_ shows whether other code has moved the Transform since, and
 * lastReference_ converts between the two.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace orv {

Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
  // Anchor span in the parent's units measured from its bottom-left corner, then relative to its pivot.
  const Vec2 lo{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
  const Vec2 hi{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
  // The pivot also picks the point within the anchor span: anchors 0.25 and 0.75 in a parent 200
  // wide span 50 to 150, so a pivot of 0.5 gives 100.
  const Vec2 at{lo.x + pivot.x * (hi.x - lo.x), lo.y + pivot.y * (hi.y - lo.y)};
  return {at.x - parentPivot.x * parentSize.x, at.y - parentPivot.y * parentSize.y};
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3 local = transform().localPosition();
  // A Transform moved since the last write wins over the stored offset, even before the next
  // Layout takes it in.
  if (laidOut_ && !(local == lastWritten_)) return local.xy() - lastReference_;
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  if (laidOut_) {
    const Vec3 local{lastReference_.x + position.x, lastReference_.y + position.y,
                     transform().localPosition().z};
    // Recorded so that the next Layout does not take this write for a move by other code.
    lastWritten_ = local;
    transform().SetLocalPosition(local);
  }
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // With insets 10 and 30 in a parent 200 wide, the width is 160 and the centre sits at -10, so
  // the edges lie 10 and 30 inside.
  sizeDelta = {-(left + right), -(bottom + top)};
  SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::Layout(Vec2 parentSize, Vec2 parentPivot, Vec2 parentPivotScreen, Vec2 parentScale,
                           float screenHeight) {
  const Vec2 reference = AnchorReference(parentSize, parentPivot);
  const Vec3 local = transform().localPosition();
  // Code moved the Transform since the last layout (or before the first): the rectangle follows it.
  if (!(local == lastWritten_) || (!laidOut_ && (local.x != 0 || local.y != 0))) {
    // The move was made against the old reference, so that one is subtracted; with the new one, a
    // parent's resize would leak into the offset.
    anchoredPosition_ = local.xy() - (laidOut_ ? lastReference_ : reference);
  }
  lastReference_ = reference;
  laidOut_ = true;
  const Vec3 placed{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, local.z};
  if (!(placed == local)) transform().SetLocalPosition(placed);
  lastWritten_ = placed;

  size_ = {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
           (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
  const Vec3 scale = transform().localScale();
  worldScale_ = {parentScale.x * scale.x, parentScale.y * scale.y};
  pivotScreen_ = {parentPivotScreen.x + placed.x * parentScale.x,
                  parentPivotScreen.y + placed.y * parentScale.y};
  screenHeight_ = screenHeight;
  // Negative sizes or scales turn the rectangle inside out; the screen rectangle is its normalised box.
  const float w = size_.x * worldScale_.x;
  const float h = size_.y * worldScale_.y;
  const float x0 = pivotScreen_.x - pivot.x * w;
  const float y0 = pivotScreen_.y - pivot.y * h;
  const float left = std::min(x0, x0 + w);
  // The upper edge is the larger y when y points up: 100 to 300 on a screen 600 high gives a top
  // of 300.
  const float top = screenHeight - std::max(y0, y0 + h);
  screenRect_ = {left, top, std::abs(w), std::abs(h)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const Vec2 up{screen.x, screenHeight_ - screen.y};
  // An axis scaled to zero has no inverse and yields 0.
  return {worldScale_.x != 0 ? (up.x - pivotScreen_.x) / worldScale_.x : 0,
          worldScale_.y != 0 ? (up.y - pivotScreen_.y) / worldScale_.y : 0};
}

}  // namespace orv
