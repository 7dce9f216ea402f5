/*
 * Keeps trigger boxes in a uniform grid of buckets and works out which movers touch them. Adding a
 * box stores it in an entry and lists the entry's index in each bucket its bounds reach; area
 * searches walk those buckets. An update compares the touches found now with those of the last
 * update and reports only the differences to the contact pairs. Touches hold slot pointers and
 * entry indices, so both sides must stay valid until their touches have ended.
 */
#include "platform/physics/internal/StaticTriggers.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/Units.h"

namespace orv::detail {

namespace {

// Boxes that share only an edge or a corner, give or take rounding, do not overlap.
constexpr float kTouchTolerance = 1e-5f * kUnitsPerWorldUnit;


// World units per bucket side: one cell of the coarse battlefield grid.
constexpr float kBucketSize = 0.3f * kUnitsPerWorldUnit;

// Floor, not a plain cast, keeps buckets equally wide across zero: with a side of 1.2, -0.5 falls
// in bucket -1 and 0.5 in bucket 0, where a cast would put both in 0.
int BucketIndex(float coordinate) { return static_cast<int>(std::floor(coordinate / kBucketSize)); }

}  // namespace

StaticTriggers::Span StaticTriggers::BucketsOf(const b2AABB& area) const {
  return {BucketIndex(area.lowerBound.x), BucketIndex(area.lowerBound.y), BucketIndex(area.upperBound.x),
          BucketIndex(area.upperBound.y)};
}

// Visits each entry listed in the area's buckets once, although a box may be listed in several.
// The visitor must not add or remove triggers or start another walk, since the bucket lists and
// the visit number are in use until the loops end.
template <class F>
void StaticTriggers::ForEachCandidate(const b2AABB& area, F&& visit) const {
  const Span span = BucketsOf(area);
  const int x0 = std::max(span.x0, gridX_);
  const int y0 = std::max(span.y0, gridY_);
  const int x1 = std::min(span.x1, gridX_ + gridWidth_ - 1);
  const int y1 = std::min(span.y1, gridY_ + gridHeight_ - 1);
  // Also covers the grid before its first box: a width of 0 makes x1 negative while x0 is at least
  // 0.
  if (x0 > x1 || y0 > y1) return;
  // When the counter wraps to 0, old stamps could match new visits, so all are reset to 0 and
  // counting resumes at 1. Zero is never a running visit, which lets Add stamp new entries with
  // it.
  if (++visit_ == 0) std::fill(seen_.begin(), seen_.end(), visit_++);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      for (const int index : buckets_[(y - gridY_) * gridWidth_ + (x - gridX_)]) {
        if (seen_[index] == visit_) continue;
        seen_[index] = visit_;
        visit(index);
      }
    }
  }
}

// Grows the grid to hold the span, with room to spare so that a field built cell by cell re-lays it rarely.
void StaticTriggers::Cover(const Span& span) {
  if (gridWidth_ > 0 && span.x0 >= gridX_ && span.y0 >= gridY_ && span.x1 < gridX_ + gridWidth_ &&
      span.y1 < gridY_ + gridHeight_) {
    return;
  }
  int x0 = span.x0;
  int y0 = span.y0;
  int x1 = span.x1;
  int y1 = span.y1;
  if (gridWidth_ > 0) {
    x0 = std::min(x0, gridX_);
    y0 = std::min(y0, gridY_);
    x1 = std::max(x1, gridX_ + gridWidth_ - 1);
    y1 = std::max(y1, gridY_ + gridHeight_ - 1);
  }
  // Each side gains half the span plus 4 buckets: a span of 10 gets 9 on either side, 28 in all.
  const int padX = (x1 - x0 + 1) / 2 + 4;
  const int padY = (y1 - y0 + 1) / 2 + 4;
  gridX_ = x0 - padX;
  gridY_ = y0 - padY;
  gridWidth_ = x1 - x0 + 1 + 2 * padX;
  gridHeight_ = y1 - y0 + 1 + 2 * padY;
  // A bucket's position depends on the grid's origin and width, so old lists cannot be kept; they
  // are refilled from the spans stored in the entries, which are absolute and survive the move.
  buckets_.assign(static_cast<std::size_t>(gridWidth_) * gridHeight_, {});
  for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
    const Entry& entry = entries_[index];
    if (!entry.slot) continue;
    for (int y = entry.buckets.y0; y <= entry.buckets.y1; ++y) {
      for (int x = entry.buckets.x0; x <= entry.buckets.x1; ++x) Bucket(x, y).push_back(index);
    }
  }
}

// Reuses a freed index if there is one. Otherwise entries_ and seen_ grow together, as both are
// read with the same index.
void StaticTriggers::Add(FixtureSlot& slot, int layer) {
  int index;
  if (free_.empty()) {
    index = static_cast<int>(entries_.size());
    entries_.emplace_back();
    seen_.push_back(0);
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Entry& entry = entries_[index];
  entry.box = {slot.center, slot.rotation, slot.half};
  entry.layer = layer;
  entry.slot = &slot;
  // The span is stored so that Remove and Cover reach the same buckets without working it out
  // again from the box.
  entry.buckets = BucketsOf(BoundsOf(entry.box));
  slot.trigger = index;
  Cover(entry.buckets);
  for (int y = entry.buckets.y0; y <= entry.buckets.y1; ++y) {
    for (int x = entry.buckets.x0; x <= entry.buckets.x1; ++x) Bucket(x, y).push_back(index);
  }
}

// Does nothing for a slot that has no entry, so a second call is harmless.
void StaticTriggers::Remove(FixtureSlot& slot) {
  if (slot.trigger < 0) return;
  const int index = slot.trigger;
  // Touches end first, because End reaches the trigger's owner through the entry that is cleared
  // below.
  EndTouches([](const Touch& t, const void* what) { return t.trigger == *static_cast<const int*>(what); }, &index);
  Entry& entry = entries_[index];
  for (int y = entry.buckets.y0; y <= entry.buckets.y1; ++y) {
    for (int x = entry.buckets.x0; x <= entry.buckets.x1; ++x) std::erase(Bucket(x, y), index);
  }
  entry = {};
  free_.push_back(index);
  slot.trigger = -1;
}

// Changes only the layer used by later tests; a touch that the new layer rules out ends at the
// next Update.
void StaticTriggers::SetLayer(const FixtureSlot& slot, int layer) {
  if (slot.trigger >= 0) entries_[slot.trigger].layer = layer;
}

void StaticTriggers::ForgetMover(const FixtureSlot& slot) {
  EndTouches([](const Touch& t, const void* what) { return t.mover == what; }, &slot);
}

// Takes a touch out of the list before reporting its end, and keeps i in place because the next
// touch slides into the gap.
void StaticTriggers::EndTouches(bool (*matches)(const Touch&, const void*), const void* what) {
  for (std::size_t i = 0; i < touches_.size();) {
    if (!matches(touches_[i], what)) {
      ++i;
      continue;
    }
    const Touch touch = touches_[i];
    touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
    End(touch);
  }
}

void StaticTriggers::End(const Touch& touch) {
  pairs_.Untouch(*touch.mover->owner, *entries_[touch.trigger].slot->owner, true);
}

// Reports boxes by bucket only, so some may lie outside the area; an exact test is up to the
// visitor.
void StaticTriggers::Query(const b2AABB& area, const std::function<void(FixtureSlot&, const Obb&)>& visit) const {
  ForEachCandidate(area, [&](int index) { visit(*entries_[index].slot, entries_[index].box); });
}

// If the last update found A and B and this one finds B and C, A is ended, C is begun and B causes
// no event.
void StaticTriggers::Update(const std::vector<Mover>& movers) {
  found_.clear();
  for (const Mover& mover : movers) {
    ForEachCandidate(BoundsOf(mover.box), [&](int index) {
      const Entry& entry = entries_[index];
      if (layers_.Collides(mover.layer, entry.layer) && Overlaps(mover.box, entry.box, kTouchTolerance)) {
        found_.push_back({mover.slot, index});
      }
    });
  }
  if (found_.empty() && touches_.empty()) return;
  // Events follow the order of discovery, which does not depend on where things sit in memory.
  sortedBefore_ = touches_;
  // The sorted copies serve only the binary searches; the events are sent by walking the unsorted
  // lists.
  std::sort(sortedBefore_.begin(), sortedBefore_.end());
  sortedNow_ = found_;
  std::sort(sortedNow_.begin(), sortedNow_.end());
  // From here touches_ holds the current touches and found_ those of the previous update.
  std::swap(touches_, found_);
  for (const Touch& touch : found_) {
    if (!std::binary_search(sortedNow_.begin(), sortedNow_.end(), touch)) End(touch);
  }
  for (const Touch& touch : touches_) {
    if (!std::binary_search(sortedBefore_.begin(), sortedBefore_.end(), touch)) {
      pairs_.Touch(*touch.mover->owner, *entries_[touch.trigger].slot->owner, true, nullptr);
    }
  }
}

}  // namespace orv::detail
