/*
 * Keeps its single box under key 0, so a new size replaces the box.
 */
#include "platform/physics/BoxCollider2D.h"

namespace orv {

BoxCollider2D::BoxCollider2D() {
  SetBox(0, {{}, size_});
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  SetBox(0, {{}, size_});
}

}  // namespace orv
