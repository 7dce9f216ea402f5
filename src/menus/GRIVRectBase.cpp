/*
 * Measures the visible part of a scroll view and moves its content so that a chosen cell sits in
 * the middle.
 */
#include "menus/GRIVRectBase.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace orv {

namespace {

RectTransform* ViewOf(ScrollView& scroll) {
  // The layout is brought up to date first, so the size read afterwards is not a stale one.
  if (auto* canvas = scroll.gameObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
  return scroll.viewport ? scroll.viewport.get() : scroll.GetComponent<RectTransform>();
}

}  // namespace

float GRIVRectBase::_ViewWidth() {
  RectTransform* view = _scrollView ? ViewOf(*_scrollView) : nullptr;
  return view ? view->size().x : 0;
}

float GRIVRectBase::_ViewHeight() {
  RectTransform* view = _scrollView ? ViewOf(*_scrollView) : nullptr;
  return view ? view->size().y : 0;
}

void GRIVRectBase::_CentreItem(int position, float cellSize) {
  if (!_scrollView || !_scrollView->content) return;
  RectTransform& content = *_scrollView->content;
  const auto* group = content.GetComponent<LayoutGroup>();
  const float spacing = group ? group->spacing : 0;
  const float padding = group ? group->padding.left : 0;
  const float width = _ViewWidth();
  // Where the content's left edge goes (the content hangs from the view's left edge).
  const float left = width / 2 - (cellSize + spacing) * static_cast<float>(position) - padding - cellSize / 2;
  // Content narrower than the view would give a positive limit; capping it at 0 keeps the clamp
  // range valid.
  const float lowest = std::min(0.0f, width - content.sizeDelta.x);
  // With width 800, content 4430, cells of 250, spacing 10 and left padding 20, cell 3 gives -525,
  // while cell 0 gives 255 and is held at 0.
  const float x = std::clamp(left, lowest, 0.0f) + content.pivot.x * content.sizeDelta.x;
  content.SetAnchoredPosition({x, content.anchoredPosition().y});
  _scrollView->StopMovement();
}

}  // namespace orv
