#pragma once

#include "platform/core/Component.h"
#include "platform/render/TextStyle.h"

namespace orv {

class RectTransform;

// Places the active children of its object in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup)
// inside its rectangle less the padding, `spacing` apart, the whole run placed by childAlignment. Children
// keep their own sizes unless the group controls them: then the cross axis fills the rectangle and the main
// axis is shared out evenly. The canvas arranges before laying out the children, every layout.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
  };

  Padding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void Arrange(RectTransform& self);
  bool horizontal() const { return horizontal_; }

 protected:
  explicit LayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace orv
