/*
 * Stores boxes in reusable entries and lists each, with a copy of its bounds, in every grid bucket
 * its span covers. The slot remembers its entry's index, -1 when it has none, and the entry
 * remembers its span, so removal visits just the buckets that list it.
 */
#include "platform/physics/internal/StaticBoxes.h"

#include <algorithm>

#include "platform/physics/internal/State.h"

namespace orv::detail {

// Grows the grid to hold the span, with room to spare so that a field built cell by cell re-lays it rarely.
void StaticBoxes::Cover(const Span& span) {
  if (gridWidth_ > 0 && span.x0 >= gridX_ && span.y0 >= gridY_ && span.x1 < gridX_ + gridWidth_ &&
      span.y1 < gridY_ + gridHeight_) {
    return;
  }
  Span all = span;
  if (gridWidth_ > 0) {
    all = {std::min(span.x0, gridX_), std::min(span.y0, gridY_), std::max(span.x1, gridX_ + gridWidth_ - 1),
           std::max(span.y1, gridY_ + gridHeight_ - 1)};
  }
  // A first box within one bucket gets 4 buckets on each side, a grid of 9 by 9.
  const int padX = (all.x1 - all.x0 + 1) / 2 + 4;
  const int padY = (all.y1 - all.y0 + 1) / 2 + 4;
  gridX_ = all.x0 - padX;
  gridY_ = all.y0 - padY;
  gridWidth_ = all.x1 - all.x0 + 1 + 2 * padX;
  gridHeight_ = all.y1 - all.y0 + 1 + 2 * padY;
  // A bucket's position depends on the grid's origin and width, so the old lists are dropped and
  // rebuilt from the entries.
  buckets_.assign(static_cast<std::size_t>(gridWidth_) * gridHeight_, {});
  for (int index = 0; index < static_cast<int>(entries_.size()); ++index) {
    if (entries_[index].slot) List(index);
  }
}

void StaticBoxes::List(int index) {
  const Entry& entry = entries_[index];
  const Listed listed{entry.bounds, entry.buckets.x0, entry.buckets.y0, index};
  for (int y = entry.buckets.y0; y <= entry.buckets.y1; ++y) {
    for (int x = entry.buckets.x0; x <= entry.buckets.x1; ++x) Bucket(x, y).push_back(listed);
  }
}

void StaticBoxes::Add(FixtureSlot& slot, int layer) {
  Add(slot, layer, BoundsOf({slot.center, slot.rotation, slot.half}));
}

// A slot must be removed before it is added again, or the index of its old entry is lost while
// that stays listed.
void StaticBoxes::Add(FixtureSlot& slot, int layer, const b2AABB& bounds) {
  int index;
  if (free_.empty()) {
    index = static_cast<int>(entries_.size());
    entries_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  // Taken only after the entries may have grown, which can move them.
  Entry& entry = entries_[index];
  entry.box = {slot.center, slot.rotation, slot.half};
  entry.layer = layer;
  Count(layer, 1);
  entry.bounds = bounds;
  entry.buckets = BucketsOf(entry.bounds);
  slot.entry = index;
  Cover(entry.buckets);  // lays out the entries in use: this one is not yet, so it is listed once
  entry.slot = &slot;
  List(index);
}

void StaticBoxes::Remove(FixtureSlot& slot) {
  if (slot.entry < 0) return;
  const int index = slot.entry;
  Entry& entry = entries_[index];
  for (int y = entry.buckets.y0; y <= entry.buckets.y1; ++y) {
    for (int x = entry.buckets.x0; x <= entry.buckets.x1; ++x) {
      std::erase_if(Bucket(x, y), [&](const Listed& listed) { return listed.index == index; });
    }
  }
  Count(entry.layer, -1);
  // A null slot marks the entry free, so that a later growth of the grid does not list it.
  entry = {};
  free_.push_back(index);
  slot.entry = -1;
}

void StaticBoxes::SetLayer(const FixtureSlot& slot, int layer) {
  if (slot.entry < 0) return;
  int& entryLayer = entries_[slot.entry].layer;
  Count(entryLayer, -1);
  entryLayer = layer;
  Count(layer, 1);
}

void StaticBoxes::Count(int layer, int change) {
  if (!LayerMask::Layer(layer).empty()) {
    // The layer's bit lasts until its last box goes: from 2 to 1 it stays, from 1 to 0 it is
    // cleared.
    const int count = boxesOnLayer_[layer] += change;
    layers_ = count > 0 ? layers_ | LayerMask::Layer(layer) : layers_ & ~LayerMask::Layer(layer);
  }
}

}  // namespace orv::detail
