/*
 * Keeps a vertical scroll view resting on whole rows. Each LateUpdate compares the content's
 * offset with placed_, turns a finished drag or a foreign move into a new first_, sizes the view
 * to the rows that fit from there, then puts the content and the buttons in place. ScrollBy only
 * changes first_; the content follows in the next LateUpdate. The canvas is laid out again only
 * when something was resized or moved.
 */
#include "platform/ui/RowList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace orv {

namespace {

constexpr float kSnapped = 0.5f;  // canvas units

}  // namespace

void RowList::Awake() {
  scroll_ = GetComponent<ScrollView>();
  if (!scroll_) return;
  scroll_->horizontal = false;
  scroll_->vertical = true;
  // No speed carries the content on after a release, so the list alone decides where it settles.
  scroll_->inertia = false;
  scroll_->movementType = ScrollView::MovementType::Clamped;
  // The wheel only nudges the content; the list takes the nudge as a row that way.
  scroll_->wheelStep = 1;
}

std::vector<RectTransform*> RowList::Rows() const {
  std::vector<RectTransform*> rows;
  const RectTransform* content = scroll_ ? scroll_->content.get() : nullptr;
  if (!content) return rows;
  for (GameObject* child : content->gameObject().children()) {
    auto* rect = child->GetComponent<RectTransform>();
    if (rect && child->activeSelf()) rows.push_back(rect);
  }
  return rows;
}

float RowList::Spacing() const {
  const auto* group = scroll_ && scroll_->content ? scroll_->content->GetComponent<LayoutGroup>() : nullptr;
  return group ? group->spacing : 0;
}

float RowList::Room() const {
  const auto* view = GetComponent<RectTransform>();
  const GameObject* parent = gameObject().parent();
  const auto* outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!view || !outer) return 0;
  // The view hangs from the parent's top, so its y is zero or negative going down: a parent 600
  // high, a view at -50 and a margin of 40 leave 510.
  return outer->size().y + view->anchoredPosition().y - bottomMargin;
}

float RowList::RowTop(int row) const {
  const auto* group = scroll_->content->GetComponent<LayoutGroup>();
  float top = group ? group->padding.top : 0;
  const auto rows = Rows();
  for (int i = 0; i < row && i < static_cast<int>(rows.size()); ++i)
    top += rows[static_cast<std::size_t>(i)]->sizeDelta.y + Spacing();
  return top;
}

int RowList::FitFrom(int row) const {
  const auto rows = Rows();
  const float room = Room();
  float height = 0;
  int count = 0;
  for (int i = row; i < static_cast<int>(rows.size()); ++i) {
    const float next = height + (count > 0 ? Spacing() : 0) + rows[static_cast<std::size_t>(i)]->sizeDelta.y;
    // The first row is taken even when it is taller than the room. Rows of 100 with spacing 10 in
    // a room of 320 add up to 100, 210, 320, so three fit and a fourth, at 430, does not.
    if (count > 0 && next > room) break;
    height = next;
    ++count;
  }
  return std::max(count, 1);
}

float RowList::HeightFrom(int row) const {
  const auto rows = Rows();
  const int count = FitFrom(row);
  float height = 0;
  for (int i = row; i < row + count && i < static_cast<int>(rows.size()); ++i)
    height += rows[static_cast<std::size_t>(i)]->sizeDelta.y + (i > row ? Spacing() : 0);
  return height;
}

int RowList::lastFirstRow() const {
  const int count = rowCount();
  for (int row = 0; row < count; ++row) {
    // The smallest row from which everything to the end fits: with five rows and three fitting, 2
    // + 3 reaches 5, so row 2. FitFrom returns at least 1, so the last row always passes and only
    // an empty list leaves the loop.
    if (row + FitFrom(row) >= count) return row;
  }
  return 0;
}

float RowList::Offset() const {
  const RectTransform& content = *scroll_->content;
  const float view = GetComponent<RectTransform>()->sizeDelta.y;
  // Both heights are halved because positions are measured between centres: a view of 200 and a
  // content of 500 at y -150 give 0, tops flush; at y -50 the first 100 units are scrolled away.
  return content.anchoredPosition().y + content.sizeDelta.y / 2 - view / 2;
}

bool RowList::Place(float offset) {
  RectTransform& content = *scroll_->content;
  const float view = GetComponent<RectTransform>()->sizeDelta.y;
  const Vec2 at{content.anchoredPosition().x, view / 2 + offset - content.sizeDelta.y / 2};
  if (content.anchoredPosition() == at) return false;
  content.SetAnchoredPosition(at);
  return true;
}

int RowList::NearestRow(float offset) const {
  int nearest = 0;
  for (int row = 1; row <= lastFirstRow(); ++row) {
    // On a tie the earlier row stays.
    if (std::abs(RowTop(row) - offset) < std::abs(RowTop(nearest) - offset)) nearest = row;
  }
  return nearest;
}

void RowList::ScrollBy(int rows) {
  first_ = std::clamp(first_ + rows, 0, lastFirstRow());
}

void RowList::LateUpdate() {
  auto* view = GetComponent<RectTransform>();
  if (!scroll_ || !scroll_->content || !view) return;
  const float offset = Offset();
  const bool dragging = scroll_->dragging();
  if (!dragging) {
    const float moved = offset - placed_;
    if (wasDragging_) {
      // A drag may end nearer to the row it began on, so here the list can settle back instead of
      // stepping on.
      first_ = NearestRow(offset);
    } else if (std::abs(moved) >= kSnapped) {
      // Moved by someone else: at least one row that way, further if it went further.
      const int nearest = NearestRow(offset);
      // A wheel notch shifts the content by 1 unit, which leaves the nearest row unchanged, so the
      // sign supplies the step; a positive move means the content went up, towards later rows.
      // With row tops 0, 110 and 220, a jump of 230 lands on row 2 directly.
      first_ = nearest != first_ ? nearest : first_ + (moved > 0 ? 1 : -1);
    }
    // Rows may have been hidden or removed, so the bound is applied even when nothing moved.
    first_ = std::clamp(first_, 0, lastFirstRow());
  }
  wasDragging_ = dragging;
  bool changed = false;
  const float height = HeightFrom(first_);
  if (view->sizeDelta.y != height) {
    view->sizeDelta.y = height;
    changed = true;
  }
  // The view's height moves the content, which hangs from its centre: placed again for the same offset.
  if (!dragging) {
    placed_ = RowTop(first_);
    changed |= Place(placed_);
  }
  changed |= PlaceButtons();
  if (!changed) return;
  if (auto* canvas = gameObject().GetComponentInParent<Canvas>()) canvas->UpdateLayout();
}

bool RowList::PlaceButtons() {
  const auto* view = GetComponent<RectTransform>();
  // Counts down from the view's top: y -50, height 320 and gap 6 put the buttons at -376.
  const float below = view->anchoredPosition().y - view->sizeDelta.y - buttonGap;
  bool changed = false;
  const auto place = [&](Button* button, bool shown) {
    if (!button) return;
    if (button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect || rect->anchoredPosition().y == below) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, below});
    changed = true;
  };
  place(upButton.get(), first_ > 0);
  place(downButton.get(), first_ < lastFirstRow());
  return changed;
}

}  // namespace orv
