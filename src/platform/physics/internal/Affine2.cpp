/*
 * Walks from the object up through its parents, putting each parent's map in front of those
 * gathered so far, so that the innermost applies first.
 */
#include "platform/physics/internal/Affine2.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace orv::detail {

Affine2 FrameOf(const GameObject& object, const GameObject* frame) {
  Affine2 m;
  const GameObject* at = &object;
  for (; at && at != frame; at = at->parent()) m = Affine2::Local(at->transform()) * m;
  // Reached the frame itself: only its scale is added. If object is the frame, the loop never ran
  // and the result is that scale alone.
  if (at) {
    const Vec3 s = at->transform().lossyScale();
    m = Affine2::Scale({s.x, s.y}) * m;
  }
  return m;
}

}  // namespace orv::detail
