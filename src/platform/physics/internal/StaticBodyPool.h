#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace orv::detail {

// Holds the fixtures of colliders that belong to no body on a few static bodies at the origin, shapes placed
// in world space. Box2D walks its body list several times a step, and a body's fixture list and contact list
// on every removal (a tile layer's rebuilt rows, a pooled object going back), so neither one body per
// collider nor one body for all of them scales to a battlefield of thousands of cells; a few dozen fixtures a
// body keep both walks short.
class StaticBodyPool {
 public:
  explicit StaticBodyPool(b2World& world) : world_(world) {}
  StaticBodyPool(const StaticBodyPool&) = delete;
  StaticBodyPool& operator=(const StaticBodyPool&) = delete;

  b2Fixture* CreateFixture(const b2FixtureDef& def);
  void DestroyFixture(b2Fixture* fixture);

 private:
  static constexpr int kFixturesPerBody = 16;
  struct Bucket {
    b2Body* body;
    int fixtures;
  };

  b2World& world_;
  std::vector<Bucket> buckets_;
  std::vector<std::size_t> open_;  // buckets with room, the last one filled first
};

}  // namespace orv::detail
