#pragma once

#include <array>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/internal/Geometry.h"
#include "platform/physics/internal/Units.h"

namespace orv::detail {

struct FixtureSlot;

// Boxes of colliders that belong to no body, found through a uniform grid of buckets the size of a
// battlefield cell (a tree walk from the root costs more than the box tests themselves); what a test needs
// (bounds, box, layer) is kept together, away from the components. The world keeps two:
// - the trigger boxes (a battlefield's thousands of cell objects), kept out of Box2D: Box2D would test each
// of
//   them against every nearby body with a general distance algorithm on every step, and a tank driving along
//   a wall is near dozens;
// - the solid boxes on Box2D's static bodies, listed by the bounds Box2D's tree holds for them, so that the
//   few a small box meets are found without walking the tree.
class StaticBoxes {
 public:
  // The slot's box (centre, half extents, rotation) is in world space; the box is listed by its bounds, or by
  // the given ones when they hold it.
  void Add(FixtureSlot& slot, int layer);
  void Add(FixtureSlot& slot, int layer, const b2AABB& bounds);
  void Remove(FixtureSlot& slot);
  void SetLayer(const FixtureSlot& slot, int layer);
  // The layers that some box is on.
  LayerMask layers() const { return layers_; }

  // Calls visit(FixtureSlot&, const Obb&, int layer) once for every box whose bucket meets the area and whose
  // bounds pass near(const b2AABB&), in the order of the first bucket (row by row) each is listed in.
  template <class Near, class F>
  void ForEachNear(const b2AABB& area, Near&& near, F&& visit);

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
  // An entry as its buckets list it: what a walk needs to pass it by without reading the entry.
  struct Listed {
    b2AABB bounds;
    int firstX, firstY;  // its first bucket
    int index;
  };

  static int BucketIndex(float coordinate) {
    // floor(), exact for a float in the range of int; the division keeps the buckets' edges where they are.
    const float scaled = coordinate / kBucketSize;
    const int truncated = static_cast<int>(scaled);
    return scaled < static_cast<float>(truncated) ? truncated - 1 : truncated;
  }
  static Span BucketsOf(const b2AABB& area) {
    return {BucketIndex(area.lowerBound.x), BucketIndex(area.lowerBound.y), BucketIndex(area.upperBound.x),
            BucketIndex(area.upperBound.y)};
  }
  void Cover(const Span& span);
  void List(int index);
  void Count(int layer, int change);
  std::vector<Listed>& Bucket(int x, int y) { return buckets_[(y - gridY_) * gridWidth_ + (x - gridX_)]; }

  // Side of a bucket: one cell of the coarse battlefield grid.
  static constexpr float kBucketSize = 0.3f * kUnitsPerWorldUnit;

  // Buckets [gridX_, gridX_ + gridWidth_) × [gridY_, gridY_ + gridHeight_), row by row; each lists the
  // entries whose box reaches into it.
  int gridX_ = 0;
  int gridY_ = 0;
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  std::vector<std::vector<Listed>> buckets_;
  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::array<int, 32> boxesOnLayer_{};
  LayerMask layers_;
};

// An entry is listed in every bucket of its span, so a walk over the area meets it in each bucket of both
// spans; it is visited in the first of them, the one where the row and the column are each the first of the
// entry's span or of the area's.
template <class Near, class F>
void StaticBoxes::ForEachNear(const b2AABB& area, Near&& near, F&& visit) {
  const Span span = BucketsOf(area);
  const int x0 = span.x0 > gridX_ ? span.x0 : gridX_;
  const int y0 = span.y0 > gridY_ ? span.y0 : gridY_;
  const int x1 = span.x1 < gridX_ + gridWidth_ - 1 ? span.x1 : gridX_ + gridWidth_ - 1;
  const int y1 = span.y1 < gridY_ + gridHeight_ - 1 ? span.y1 : gridY_ + gridHeight_ - 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      for (const Listed& listed : Bucket(x, y)) {
        if ((listed.firstX != x && x != x0) || (listed.firstY != y && y != y0)) continue;
        if (!near(listed.bounds)) continue;
        const Entry& entry = entries_[listed.index];
        visit(*entry.slot, entry.box, entry.layer);
      }
    }
  }
}

}  // namespace orv::detail
