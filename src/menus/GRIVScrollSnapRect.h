#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace orv {

class Button;
class Image;
class RectTransform;
class ScrollView;

// A paging scroll view: the children of the scroll view's content are pages one view wide (or high), and a
// drag ends on a page: a quick, short swipe goes one page on, anything else settles on the nearest page. Goes
// on the scroll view's object; the content is anchored at the view's centre with its pivot in its centre.
// The previous and next buttons show only where there is a page that way, a row of dots (one per page) marks
// the current one, the mouse wheel over the view turns the pages, and a page with the keyboard's focus on one
// of its buttons comes into view.
class GRIVScrollSnapRect : public Component {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  float fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  Ref<Button> prevButton;
  Ref<Button> nextButton;
  std::vector<Ref<Image>> pageDots;
  static constexpr Color kDotCurrent = Color::Bytes(250, 214, 90);
  static constexpr Color kDotOther = Color::Bytes(120, 126, 150);

  int currentPage() const { return _currentPage; }
  int pageCount() const { return _pageCount; }
  bool moving() const { return _lerp; }

  void SetPage(int page);
  void LerpToPage(int page);
  void NextScreen();
  void PreviousScreen();
  // Jumps to startingPage, once the view has started.
  void UpdatePageRectLevels();

  // The scroll view's drag notifications (wired at Start).
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

 protected:
  void Start() override;
  void Update() override;

 private:
  void _SetPagePositions();
  void _ShowPageMarks();
  void _FollowWheel();
  void _FollowFocus();
  Vec2 _ContentPosition() const;
  int _NearestPage() const;

  Ref<ScrollView> _scroll;
  Ref<RectTransform> _container;
  int _pageCount = 0;
  int _currentPage = 0;
  std::vector<Vec2> _pagePositions;
  bool _horizontal = true;
  bool _lerp = false;
  Vec2 _lerpTo;
  bool _dragging = false;
  double _timeStamp = 0;
  Vec2 _startPosition;
  float _fastSwipeThresholdMaxLimit = 0;
  bool _isStart = false;
  Ref<Button> _lastFocus;
};

}  // namespace orv
