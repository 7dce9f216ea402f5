#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class RectTransform;
class ScrollView;

// A horizontal row of equal tiles that never shows a tile cut by its edges. Goes on a horizontal
// ScrollView's object, whose content is laid out by a HorizontalLayoutGroup (its left padding equal to its
// spacing) and hangs from the view's left edge. The view is narrowed to a whole number of tiles, leaving
// room for a button on either side; a drag settles on the nearest whole tile, the wheel moves one tile a
// notch, and every other move of the content (a placement, the keys' focus) is snapped to whole tiles. The
// previous and next buttons sit just outside the view's edges, show only where tiles lie that way, and scroll
// by a view of tiles.
class TileStrip : public Component {
 public:
  float tileWidth = 250;
  Ref<Button> previousButton;
  Ref<Button> nextButton;
  // Between a button and the view's edge.
  float buttonGap = 4;

  // Tiles a view holds and the first one shown (or being moved to).
  int visibleTiles() const { return visible_; }
  int firstTile() const { return target_; }
  int tileCount() const;

  void ScrollBy(int tiles);
  void PreviousPage() { ScrollBy(-visible_); }
  void NextPage() { ScrollBy(visible_); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float Step() const;
  float Padding() const;
  RectTransform* Content() const;
  // The content's left edge, from the view's left edge (0 or less).
  float Left() const;
  void SetLeft(float left);
  int LastFirst() const;
  int Nearest() const;
  float ButtonRoom() const;
  void FitView();
  void PlaceButtons();

  Ref<ScrollView> scroll_;
  int visible_ = 1;
  int target_ = 0;
  bool moving_ = false;
  bool wasDragging_ = false;
};

}  // namespace orv
