/*
 * Computes in main and cross axes, so one routine serves rows and columns, and swaps back only
 * when writing. The sizes are settled in a first pass because aligning the run needs its total
 * length.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace orv {

void LayoutGroup::Arrange(RectTransform& self) {
  std::vector<RectTransform*> children;
  for (GameObject* child : gameObject().children()) {
    auto* rect = child->GetComponent<RectTransform>();
    // Inactive children take neither space nor a gap.
    if (child->activeSelf() && rect) children.push_back(rect);
  }
  if (children.empty()) return;
  const Vec2 area{self.size().x - padding.left - padding.right, self.size().y - padding.top - padding.bottom};
  const float count = static_cast<float>(children.size());
  const float gaps = spacing * (count - 1);
  const bool controlMain = horizontal_ ? childControlWidth : childControlHeight;
  const bool controlCross = horizontal_ ? childControlHeight : childControlWidth;
  const float mainArea = horizontal_ ? area.x : area.y;
  const float crossArea = horizontal_ ? area.y : area.x;

  std::vector<Vec2> sizes;  // (main, cross)
  float total = gaps;
  for (RectTransform* child : children) {
    const Vec2 own = child->sizeDelta;
    Vec2 s{horizontal_ ? own.x : own.y, horizontal_ ? own.y : own.x};
    // Three children in 320 units with a spacing of 10 get (320 - 20) / 3 = 100 each.
    if (controlMain) s.x = (mainArea - gaps) / count;
    if (controlCross) s.y = crossArea;
    sizes.push_back(s);
    total += s.x;
  }

  // The anchors count along rows of three: value 5 is column 2, row 1, giving factors 1 and 0.5.
  const int column = static_cast<int>(childAlignment) % 3;
  const int row = static_cast<int>(childAlignment) / 3;
  const float mainAlign = (horizontal_ ? column : row) * 0.5f;
  const float crossAlign = (horizontal_ ? row : column) * 0.5f;
  // A run of 200 in 300 units starts 50 in when centred; a run too long gives a negative share and
  // sticks out.
  float along = (horizontal_ ? padding.left : padding.top) + (mainArea - total) * mainAlign;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Vec2 s = sizes[i];
    const float across = (horizontal_ ? padding.top : padding.left) + (crossArea - s.y) * crossAlign;
    // Distances from the top-left corner of the rectangle.
    const float left = horizontal_ ? along : across;
    const float top = horizontal_ ? across : along;
    const Vec2 size = horizontal_ ? s : Vec2{s.y, s.x};
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Anchored at the top left with y upwards, hence the minus. With left 20, top 10, size 100 ×
    // 40 and a centred pivot the position is (70, -30).
    child.SetAnchoredPosition({left + child.pivot.x * size.x, -(top + (1 - child.pivot.y) * size.y)});
    along += s.x + spacing;
  }
}

}  // namespace orv
