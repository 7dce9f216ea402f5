#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/internal/ContactPairs.h"
#include "platform/physics/internal/Geometry.h"

namespace orv::detail {

struct FixtureSlot;

// Trigger boxes that belong to no body (a battlefield's thousands of cell objects) live here instead of in
// Box2D: Box2D would test each of them against every nearby body with a general distance algorithm on every
// step, and tanks driving along a wall are near dozens. After each step, the boxes of dynamic bodies are
// tested against them once, box against box, and the touching pairs that began or ended are reported.
// They are found through a uniform grid of buckets the size of a battlefield cell (a tree's walk from the
// root costs more than the tests themselves), and what a test needs (box, layer) is kept together in one
// array, away from the components.
class StaticTriggers {
 public:
  StaticTriggers(const PhysicsLayers& layers, ContactPairs& pairs) : layers_(layers), pairs_(pairs) {}
  StaticTriggers(const StaticTriggers&) = delete;
  StaticTriggers& operator=(const StaticTriggers&) = delete;

  // The slot's box (centre, half extents, rotation) is in world space.
  void Add(FixtureSlot& slot, int layer);
  // Ends the slot's touches first.
  void Remove(FixtureSlot& slot);
  void SetLayer(const FixtureSlot& slot, int layer);
  // Ends the touches of a box of a body, whose fixture is going away.
  void ForgetMover(const FixtureSlot& slot);
  void Query(const b2AABB& area, const std::function<void(FixtureSlot&, const Obb&)>& visit) const;

  // The boxes of the dynamic bodies, as they stand after a step.
  struct Mover {
    FixtureSlot* slot;
    Obb box;
    int layer;
  };
  void Update(const std::vector<Mover>& movers);

 private:
  struct Span {
    int x0, y0, x1, y1;  // buckets, both ends included
  };
  struct Entry {
    Obb box;
    int layer;
    Span buckets;
    FixtureSlot* slot;  // null while free
  };
  struct Touch {
    const FixtureSlot* mover;
    int trigger;  // entry
    auto operator<=>(const Touch&) const = default;
  };
  template <class F>
  void ForEachCandidate(const b2AABB& area, F&& visit) const;
  Span BucketsOf(const b2AABB& area) const;
  void Cover(const Span& span);
  std::vector<int>& Bucket(int x, int y) { return buckets_[(y - gridY_) * gridWidth_ + (x - gridX_)]; }
  void End(const Touch& touch);
  void EndTouches(bool (*matches)(const Touch&, const void*), const void* what);

  const PhysicsLayers& layers_;
  ContactPairs& pairs_;
  // Buckets [gridX_, gridX_ + gridWidth_) × [gridY_, gridY_ + gridHeight_), row by row; each lists the
  // entries whose box reaches into it.
  int gridX_ = 0;
  int gridY_ = 0;
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  std::vector<std::vector<int>> buckets_;
  std::vector<Entry> entries_;
  mutable std::vector<std::uint32_t> seen_;  // per entry: the last visit that reported it
  mutable std::uint32_t visit_ = 0;
  std::vector<int> free_;
  std::vector<Touch> touches_;  // in the order found
  std::vector<Touch> found_;
  std::vector<Touch> sortedBefore_;
  std::vector<Touch> sortedNow_;
};

}  // namespace orv::detail
