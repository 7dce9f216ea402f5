#pragma once

#include "platform/core/Vector.h"

namespace orv {

class Collider2D;

// One collider met by a line cast. A collider that contains the start point is met at distance 0, with the
// normal pointing back along the line.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  // Distance as a fraction of the line's length.
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace orv
