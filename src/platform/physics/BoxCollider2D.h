#pragma once

#include "platform/physics/Collider2D.h"

namespace orv {

// One box of `size` (1 × 1 unless set) centred on the object, moved by the offset.
class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D();

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  Vec2 size_{1, 1};
};

}  // namespace orv
