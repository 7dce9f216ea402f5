#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/internal/Geometry.h"

namespace orv::detail {

struct FixtureSlot;

// Trigger boxes that belong to no body (a battlefield's thousands of cell objects), kept out of Box2D: Box2D
// would test each of them against every nearby body with a general distance algorithm on every step, and a
// tank driving along a wall is near dozens. They are found through a uniform grid of buckets the size of a
// battlefield cell (a tree walk from the root costs more than the box tests themselves), and what a test
// needs (box, layer) is kept together in one array, away from the components.
class StaticTriggers {
 public:
  // The slot's box (centre, half extents, rotation) is in world space.
  void Add(FixtureSlot& slot, int layer);
  void Remove(FixtureSlot& slot);
  void SetLayer(const FixtureSlot& slot, int layer);

  // Calls visit(FixtureSlot&, const Obb&, const b2AABB& bounds, int layer) once for every box whose bucket
  // meets the area.
  template <class F>
  void ForEachNear(const b2AABB& area, F&& visit);

 private:
  struct Span {
    int x0, y0, x1, y1;  // buckets, both ends included
  };
  struct Entry {
    Obb box;
    b2AABB bounds;
    int layer;
    Span buckets;
    FixtureSlot* slot;  // null while free
  };

  static Span BucketsOf(const b2AABB& area);
  void Cover(const Span& span);
  std::vector<int>& Bucket(int x, int y) { return buckets_[(y - gridY_) * gridWidth_ + (x - gridX_)]; }

  // Buckets [gridX_, gridX_ + gridWidth_) × [gridY_, gridY_ + gridHeight_), row by row; each lists the
  // entries whose box reaches into it.
  int gridX_ = 0;
  int gridY_ = 0;
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  std::vector<std::vector<int>> buckets_;
  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::vector<std::uint32_t> seen_;  // per entry: the last visit that reported it
  std::uint32_t visit_ = 0;
};

template <class F>
void StaticTriggers::ForEachNear(const b2AABB& area, F&& visit) {
  const Span span = BucketsOf(area);
  const int x0 = span.x0 > gridX_ ? span.x0 : gridX_;
  const int y0 = span.y0 > gridY_ ? span.y0 : gridY_;
  const int x1 = span.x1 < gridX_ + gridWidth_ - 1 ? span.x1 : gridX_ + gridWidth_ - 1;
  const int y1 = span.y1 < gridY_ + gridHeight_ - 1 ? span.y1 : gridY_ + gridHeight_ - 1;
  if (x0 > x1 || y0 > y1) return;
  if (++visit_ == 0) {
    seen_.assign(seen_.size(), 0);
    visit_ = 1;
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      for (const int index : Bucket(x, y)) {
        if (seen_[index] == visit_) continue;
        seen_[index] = visit_;
        const Entry& entry = entries_[index];
        visit(*entry.slot, entry.box, entry.bounds, entry.layer);
      }
    }
  }
}

}  // namespace orv::detail
