/*
 * Turns a scroll view into pages: Start sizes the content, places its children one view apart and
 * stores the content position that shows each of them. After that the buttons, the wheel, the
 * focus and the end of a drag all go through LerpToPage, which sets a target that Update
 * approaches frame by frame, while SetPage puts the content in place in one step. The pages are
 * counted once, in Start, and the stored positions are indexed by child order.
 */
#include "menus/GRIVScrollSnapRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace orv {

void GRIVScrollSnapRect::Start() {
  _scroll = GetComponent<ScrollView>();
  // Without content _container stays null and _pageCount 0, which Update, SetPage and LerpToPage
  // check before they do anything.
  if (!_scroll || !_scroll->content) return;
  _container = _scroll->content;
  _pageCount = static_cast<int>(_container->gameObject().childCount());
  // Pages run sideways unless the view scrolls vertically alone.
  _horizontal = !(_scroll->vertical && !_scroll->horizontal);
  _SetPagePositions();
  SetPage(startingPage);
  const auto onDrag = [this](void (GRIVScrollSnapRect::*step)()) {
    return WhileAlive(*this, [step](GRIVScrollSnapRect& self, const PointerEventData&) { (self.*step)(); });
  };
  _scroll->onBeginDrag.AddListener(onDrag(&GRIVScrollSnapRect::OnBeginDrag));
  _scroll->onDrag.AddListener(onDrag(&GRIVScrollSnapRect::OnDrag));
  _scroll->onEndDrag.AddListener(onDrag(&GRIVScrollSnapRect::OnEndDrag));
  if (nextButton) nextButton->onClick.AddListener(WhileAlive(*this, &GRIVScrollSnapRect::NextScreen));
  if (prevButton) prevButton->onClick.AddListener(WhileAlive(*this, &GRIVScrollSnapRect::PreviousScreen));
  // Until this is set UpdatePageRectLevels does nothing; a startingPage given earlier has been
  // used by the SetPage above.
  _isStart = true;
}

void GRIVScrollSnapRect::_SetPagePositions() {
  const RectTransform* view =
      _scroll->viewport ? _scroll->viewport.get() : _scroll->GetComponent<RectTransform>();
  const Vec2 viewSize = view->sizeDelta;
  const int width = static_cast<int>(_horizontal ? viewSize.x : viewSize.y);
  const int half = width / 2;
  const int containerHalf = _pageCount * width / 2;
  _fastSwipeThresholdMaxLimit = static_cast<float>(width);
  Vec2 size = _container->sizeDelta;
  Vec2 position = _container->anchoredPosition();
  if (_horizontal) {
    size.x = static_cast<float>(_pageCount * width);
    position.x = static_cast<float>(containerHalf);
  } else {
    size.y = static_cast<float>(_pageCount * width);
    position.y = static_cast<float>(containerHalf);
  }
  _container->sizeDelta = size;
  _container->SetAnchoredPosition(position);
  _pagePositions.clear();
  for (int n = 0; n < _pageCount; ++n) {
    auto* page = _container->gameObject().GetChild(static_cast<std::size_t>(n)).GetComponent<RectTransform>();
    // Three pages in a view 800 wide: half is 400 and containerHalf 1200, so the pages sit at
    // -800, 0 and 800. Vertically the signs turn round, which puts the first page on top.
    const Vec2 at = _horizontal ? Vec2{static_cast<float>(half - containerHalf + n * width), 0}
                                : Vec2{0, static_cast<float>(containerHalf - half - n * width)};
    if (page) page->SetAnchoredPosition(at);
    // The content moves opposite to the page's offset to bring it to the centre. A child without a
    // RectTransform gets an entry too, so that page numbers stay child indices.
    _pagePositions.push_back({-at.x, -at.y});
  }
}

Vec2 GRIVScrollSnapRect::_ContentPosition() const {
  return _container ? _container->anchoredPosition() : Vec2{};
}

void GRIVScrollSnapRect::SetPage(int page) {
  if (_pageCount == 0) return;
  page = std::clamp(page, 0, _pageCount - 1);
  _container->SetAnchoredPosition(_pagePositions[static_cast<std::size_t>(page)]);
  _currentPage = page;
}

void GRIVScrollSnapRect::LerpToPage(int page) {
  if (_pageCount == 0) return;
  page = std::clamp(page, 0, _pageCount - 1);
  _lerpTo = _pagePositions[static_cast<std::size_t>(page)];
  _lerp = true;
  // The target counts as current while the content is still moving, so a second press of the next
  // button goes one page further.
  _currentPage = page;
}

void GRIVScrollSnapRect::NextScreen() {
  LerpToPage(_currentPage + 1);
}
void GRIVScrollSnapRect::PreviousScreen() {
  LerpToPage(_currentPage - 1);
}

void GRIVScrollSnapRect::UpdatePageRectLevels() {
  if (_isStart) SetPage(startingPage);
}

void GRIVScrollSnapRect::_ShowPageMarks() {
  if (prevButton) prevButton->gameObject().SetActive(_currentPage > 0);
  if (nextButton) nextButton->gameObject().SetActive(_currentPage < _pageCount - 1);
  for (std::size_t i = 0; i < pageDots.size(); ++i) {
    if (pageDots[i]) pageDots[i]->SetColor(static_cast<int>(i) == _currentPage ? kDotCurrent : kDotOther);
  }
}

void GRIVScrollSnapRect::_FollowWheel() {
  const auto* input = engine().GetSystem<InputSystem>();
  if (!input || input->wheelThisFrame() == 0) return;
  const auto* view = GetComponent<RectTransform>();
  const auto& at = input->hoverPosition();
  // The wheel is ignored when the pointer is known to be outside the view; without a hover
  // position it still turns the page.
  if (view && at && !view->ContainsScreenPoint(*at)) return;
  // Away from the user: back a page, as a list scrolls up.
  LerpToPage(_currentPage + (input->wheelThisFrame() > 0 ? -1 : 1));
}

void GRIVScrollSnapRect::_FollowFocus() {
  const auto* navigator = engine().GetSystem<FocusNavigator>();
  Button* focused = navigator && navigator->showFocus() ? navigator->focused() : nullptr;
  // Only when the focus moves: the arrows and swipes may leave it on another page.
  if (focused == _lastFocus.get()) return;
  // A hidden or lost focus is remembered as empty, so the same button counts as a new focus when
  // it is shown again.
  _lastFocus = focused ? Ref<Button>(*focused) : Ref<Button>();
  if (!focused) return;
  // Climbs to the direct child of the content that holds the button; for a button elsewhere the
  // climb ends at null and no page turns.
  const GameObject* page = &focused->gameObject();
  while (page && page->parent() != &_container->gameObject()) page = page->parent();
  if (!page) return;
  const auto& pages = _container->gameObject().children();
  const auto index = static_cast<int>(std::find(pages.begin(), pages.end(), page) - pages.begin());
  if (index != _currentPage) LerpToPage(index);
}

void GRIVScrollSnapRect::Update() {
  if (!_container) return;
  // A focus that moves during a drag is noticed afterwards, because _lastFocus is left alone until
  // then.
  if (!_dragging) {
    _FollowWheel();
    _FollowFocus();
  }
  _ShowPageMarks();
  if (!_lerp) return;
  // A rate of 10 and a frame of 0.02 s cover a fifth of the remaining way; the limit of 1 keeps a
  // long frame from overshooting.
  const float decelerate = std::clamp(decelerationRate * time().unscaledDeltaTime, 0.0f, 1.0f);
  const Vec2 position = _ContentPosition();
  const Vec2 next = position + (_lerpTo - position) * decelerate;
  const Vec2 left = _lerpTo - next;
  // Less than half a unit away (0.25 is 0.5 squared) the content is put on the target, which the
  // shrinking steps would otherwise keep approaching.
  if (left.x * left.x + left.y * left.y < 0.25f) {
    _container->SetAnchoredPosition(_lerpTo);
    _lerp = false;
    if (_scroll) _scroll->StopMovement();
  } else {
    _container->SetAnchoredPosition(next);
  }
}

// Drops a running move so that it does not work against the drag. Clearing _dragging makes the
// first OnDrag record the start time and position.
void GRIVScrollSnapRect::OnBeginDrag() {
  _lerp = false;
  _dragging = false;
}

void GRIVScrollSnapRect::OnDrag() {
  if (_dragging) return;
  _dragging = true;
  _timeStamp = time().unscaledTime;
  _startPosition = _ContentPosition();
}

void GRIVScrollSnapRect::OnEndDrag() {
  const Vec2 now = _ContentPosition();
  // Positive means towards the next page: the content moves left for it, or up in a vertical view.
  const float distance = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
  const bool quick = time().unscaledTime - _timeStamp < fastSwipeThresholdTime;
  // Going from 0 to -150 in 0.2 s gives 150, which is over 100 and under a view width of 800, so
  // the next page follows. A quick drag of a whole view or more settles on the nearest page
  // instead.
  if (quick && std::abs(distance) > fastSwipeThresholdDistance &&
      std::abs(distance) < _fastSwipeThresholdMaxLimit) {
    LerpToPage(distance > 0 ? _currentPage + 1 : _currentPage - 1);
  } else {
    LerpToPage(_NearestPage());
  }
  _dragging = false;
}

int GRIVScrollSnapRect::_NearestPage() const {
  const Vec2 now = _ContentPosition();
  int nearest = 0;
  float best = 0;
  for (int n = 0; n < _pageCount; ++n) {
    const Vec2 d = _pagePositions[static_cast<std::size_t>(n)] - now;
    const float squared = d.x * d.x + d.y * d.y;
    // The strict comparison keeps the lower page when two are equally near.
    if (n == 0 || squared < best) {
      best = squared;
      nearest = n;
    }
  }
  return nearest;
}

}  // namespace orv
