#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class RectTransform;
class ScrollView;

// A vertical list of rows of any height that never shows a row cut by its edges. Goes on a vertical
// ScrollView's object, anchored (and pivoted) at the top of its parent; the content, centred on the view, is
// laid out by a VerticalLayoutGroup that leaves the rows' heights (sizeDelta) alone. The view is as tall as
// the whole rows from the first one shown that fit above `bottomMargin`; a drag settles on the nearest row,
// and any other move of the content (the wheel, the keys' focus, a placement) goes on to a whole row that
// way. The up and down buttons sit under the view and show only where rows lie that way.
class RowList : public Component {
 public:
  float bottomMargin = 0;
  Ref<Button> upButton;
  Ref<Button> downButton;
  float buttonGap = 6;

  int firstRow() const { return first_; }
  int lastFirstRow() const;
  int rowCount() const { return static_cast<int>(Rows().size()); }

  void ScrollBy(int rows);
  void Up() { ScrollBy(-1); }
  void Down() { ScrollBy(1); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<RectTransform*> Rows() const;
  float Spacing() const;
  float Room() const;
  float RowTop(int row) const;
  // Rows that fit, whole, from `row` on (at least one).
  int FitFrom(int row) const;
  float HeightFrom(int row) const;
  // How far the content's top lies above the view's top.
  float Offset() const;
  // False when the content was there already.
  bool Place(float offset);
  int NearestRow(float offset) const;
  bool PlaceButtons();

  Ref<ScrollView> scroll_;
  int first_ = 0;
  // Where the list put the content last; a content found elsewhere was moved by someone else.
  float placed_ = 0;
  bool wasDragging_ = false;
};

}  // namespace orv
