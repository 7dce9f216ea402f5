#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class ScrollView;

// Base of the helpers that set a list's first scroll position: each time its object becomes active it asks
// the derived helper to place the list again.
class GRIVRectBase : public Component {
 public:
  // Set when the scene is built: the list that is placed.
  Ref<ScrollView> _scrollView;

 protected:
  void OnEnable() override { _UpdateRect(); }
  virtual void _UpdateRect() = 0;

  // Scrolls a horizontal list of cells `cellSize` wide (plus the content's layout spacing) so that cell
  // `position` is in the middle of the view, as far as the content reaches.
  void _CentreItem(int position, float cellSize);
  // The list's view size, laid out for the current screen.
  float _ViewWidth();
  float _ViewHeight();
};

}  // namespace orv
