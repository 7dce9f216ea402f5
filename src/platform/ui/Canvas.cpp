/*
 * Lays out a tree of UI objects for the screen size and flattens it into a list of graphics in
 * draw order, which drawing walks from the front and hit tests from the back. Each entry carries
 * the clip gathered from the masks above it, so neither walk has to climb the hierarchy for it.
 * Both lay the tree out anew first, so the list fits the current tree and size. A canvas below
 * another one keeps an empty list: the outer canvas collects its graphics while walking down.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace orv {

void Canvas::Awake() {
  // UpdateLayout gives up without a rectangle, and then nothing of this canvas would draw or take
  // hits.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::SetScaleFactor(float factor) {
  scaleMode = ScaleMode::ConstantPixelSize;
  // Zero and negative factors become 1, as the layout divides the screen size by the factor.
  scaleFactor_ = factor > 0 ? factor : 1;
}

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor_;
  if (screenMatchMode == ScreenMatchMode::Expand) {
    // The smaller ratio wins: 1280 × 720 on a 1600 × 1200 screen gives min(1.25, 1.67) = 1.25, a
    // canvas of 1280 × 960 units.
    return std::min(screenWidth_ / std::max(referenceResolution.x, 1.0f),
                    screenHeight_ / std::max(referenceResolution.y, 1.0f));
  }
  // A logarithmic blend of the width and height ratios, so halving one and doubling the other cancels out.
  const float byWidth = std::log2(screenWidth_ / std::max(referenceResolution.x, 1.0f));
  const float byHeight = std::log2(screenHeight_ / std::max(referenceResolution.y, 1.0f));
  // With a blend of 0.5, a screen twice the reference's width and of equal height has logarithms 1
  // and 0, so the factor is 2^0.5, about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

bool Canvas::IsNested() const {
  const GameObject* parent = gameObject().parent();
  return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

void Canvas::UpdateLayout() {
  if (const auto* system = engine().GetSystem<RenderSystem>()) {
    UpdateLayout(system->width(), system->height());
  } else {
    UpdateLayout(screenWidth_, screenHeight_);
  }
}

void Canvas::UpdateLayout(int screenWidth, int screenHeight) {
  // At least one pixel each way: a size of zero would make the factor zero, and the division by it
  // below would fail to give a usable size.
  screenWidth_ = std::max(screenWidth, 1);
  screenHeight_ = std::max(screenHeight, 1);
  items_.clear();
  auto* root = GetComponent<RectTransform>();
  if (!root || IsNested()) return;
  const float factor = scaleFactor();
  const Vec2 screenUnits{screenWidth_ / factor, screenHeight_ / factor};
  // The root's own placement is overwritten at every layout, so values set on it from elsewhere do
  // not last.
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 1};
  root->sizeDelta = {0, 0};
  root->SetAnchoredPosition({0, 0});
  root->Layout(screenUnits, {0.5f, 0.5f}, {screenWidth_ * 0.5f, screenHeight_ * 0.5f}, {factor, factor},
               static_cast<float>(screenHeight_));
  LayoutNode(gameObject(), false, {});
}

// Expects the node's rectangle to be laid out already. The clip is passed by value, so a mask
// narrows it for its own branch and leaves the node's siblings alone.
void Canvas::LayoutNode(GameObject& node, bool clipped, ScreenRect clip) {
  auto* rect = node.GetComponent<RectTransform>();
  // Listed before the node's mask is applied, so a mask cuts what lies below it but not the
  // graphics on its own object.
  for (Graphic* graphic : node.GetComponents<Graphic>()) {
    if (graphic->enabled()) items_.push_back({graphic, clip, clipped});
  }
  if (auto* mask = node.GetComponent<RectMask>(); mask && mask->enabled()) {
    clip = clipped ? clip.Intersect(rect->screenRect()) : rect->screenRect();
    clipped = true;
  }
  // Must come before the loop: it writes the children's anchors, sizes and positions, which their
  // Layout then turns into screen rectangles.
  if (auto* group = node.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange(*rect);
  for (GameObject* child : node.children()) {
    if (!child->activeSelf()) continue;
    auto* childRect = child->GetComponent<RectTransform>();
    // A child without a rectangle ends the walk here, so nothing below it is laid out or drawn
    // either.
    if (!childRect) continue;
    childRect->Layout(rect->size(), rect->pivot, rect->pivotScreen(), rect->pixelScale(),
                      static_cast<float>(screenHeight_));
    LayoutNode(*child, clipped, clip);
  }
}

Graphic* Canvas::Raycast(Vec2 screenPoint) {
  UpdateLayout();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic* graphic = it->graphic.get();
    if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    // A part that a mask hides takes no hits, even where the graphic's own rectangle reaches.
    if (it->clipped && !it->clip.Contains(screenPoint)) continue;
    if (const auto* rect = graphic->rectTransform(); rect && rect->ContainsScreenPoint(screenPoint))
      return graphic;
  }
  return nullptr;
}

void Canvas::DrawOverlay(RenderContext& context) {
  if (IsNested()) return;
  UpdateLayout(context.width, context.height);
  UiDrawContext draw{context.renderer, context.text};
  bool clipping = false;
  ScreenRect current;
  for (const Item& item : items_) {
    Graphic* graphic = item.graphic.get();
    if (!graphic) continue;
    // The clip changes only where it differs from the previous item's. An item's clip is already
    // the intersection of its masks, so one pushed clip at a time is enough.
    if (item.clipped != clipping || (item.clipped && !(item.clip == current))) {
      if (clipping) context.renderer.PopClip();
      if (item.clipped) context.renderer.PushClip(item.clip);
      clipping = item.clipped;
      current = item.clip;
    }
    if (const auto* rect = graphic->rectTransform()) graphic->DrawGraphic(draw, *rect);
  }
  if (clipping) context.renderer.PopClip();
  // Drawn last and with the clip popped, so that no graphic of this canvas covers the frame and no
  // mask cuts it.
  DrawFocus(context);
}

void Canvas::DrawFocus(RenderContext& context) {
  const auto* navigator = engine().GetSystem<FocusNavigator>();
  if (!navigator || !navigator->showFocus()) return;
  const Button* button = navigator->focused();
  if (!button || button->gameObject().GetComponentInParent<Canvas>() != this) return;
  const auto* rect = button->GetComponent<RectTransform>();
  if (!rect) return;
  const ScreenRect r = rect->screenRect();
  const float t = std::max(2.0f, std::round(4 * scaleFactor_));
  // The frame stands off by its own thickness: with t = 4 its bars lie between 8 and 4 pixels
  // outside the button, and a button 100 wide gets a frame 116 wide.
  const ScreenRect frame{r.x - 2 * t, r.y - 2 * t, r.w + 4 * t, r.h + 4 * t};
  for (const ScreenRect& side :
       {ScreenRect{frame.x, frame.y, frame.w, t}, ScreenRect{frame.x, frame.y + frame.h - t, frame.w, t},
        ScreenRect{frame.x, frame.y, t, frame.h}, ScreenRect{frame.x + frame.w - t, frame.y, t, frame.h}}) {
    context.renderer.FillRect(side, kFocusColor);
  }
}

}  // namespace orv
