/*
 * Spreads fixtures over static bodies created on demand and kept even when empty; each body's user
 * data holds its bucket's index, so a fixture leads back to its count.
 */
#include "platform/physics/internal/StaticBodyPool.h"

namespace orv::detail {

b2Fixture* StaticBodyPool::CreateFixture(const b2FixtureDef& def) {
  if (open_.empty()) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_staticBody;
    bodyDef.userData.pointer = buckets_.size();
    buckets_.push_back({world_.CreateBody(&bodyDef), 0});
    open_.push_back(buckets_.size() - 1);
  }
  Bucket& bucket = buckets_[open_.back()];
  b2Fixture* fixture = bucket.body->CreateFixture(&def);
  if (++bucket.fixtures == kFixturesPerBody) open_.pop_back();
  return fixture;
}

void StaticBodyPool::DestroyFixture(b2Fixture* fixture) {
  const std::size_t index = fixture->GetBody()->GetUserData().pointer;
  Bucket& bucket = buckets_[index];
  bucket.body->DestroyFixture(fixture);
  // Only full buckets are off the open list, so the drop from 16 puts one back, once.
  if (bucket.fixtures-- == kFixturesPerBody) open_.push_back(index);
}

}  // namespace orv::detail
