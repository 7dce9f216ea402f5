/*
 * Computes the world box and the screen placement of a sprite from its object's transform. Draw
 * tests that box against the camera's view, then converts the size to pixels and lays the pivot on
 * the object's screen position. Both methods derive mirroring from the scale's sign and the flip
 * flags, and must agree or sprites would be culled while still in view.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace orv {

Bounds SpriteRenderer::bounds() const {
  const Vec3 position = transform().position();
  if (!sprite_) return {position.xy(), {}};
  const Vec3 scale = transform().lossyScale();
  const Vec2 size = sprite_.worldSize();
  const float w = size.x * std::abs(scale.x);
  const float h = size.y * std::abs(scale.y);
  // The pivot's offset from the centre, mirrored with negative scales and flips.
  float ox = (0.5f - sprite_.pivot.x) * w * ((scale.x < 0) != flipX ? -1.0f : 1.0f);
  float oy = (0.5f - sprite_.pivot.y) * h * ((scale.y < 0) != flipY ? -1.0f : 1.0f);
  const float radians = transform().eulerZ() * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vec2 center{position.x + ox * c - oy * s, position.y + ox * s + oy * c};
  // Half size of the upright box around the turned rectangle: a 2 × 1 sprite turned by 90° gets
  // extents (0.5, 1).
  const Vec2 extents{(std::abs(c) * w + std::abs(s) * h) * 0.5f, (std::abs(s) * w + std::abs(c) * h) * 0.5f};
  return {center, extents};
}

void SpriteRenderer::Draw(const Camera& camera, Renderer& renderer) const {
  if (!sprite_ || color_.a <= 0) return;
  if (!bounds().Intersects(camera.viewBounds())) return;
  const Vec3 scale = transform().lossyScale();
  const float k = camera.pixelsPerUnit();
  const Vec2 size = sprite_.worldSize();
  const float w = size.x * std::abs(scale.x) * k;
  const float h = size.y * std::abs(scale.y) * k;
  // A negative scale and a flip cancel each other out.
  const bool mirrorX = (scale.x < 0) != flipX;
  const bool mirrorY = (scale.y < 0) != flipY;
  const float pivotX = (mirrorX ? 1 - sprite_.pivot.x : sprite_.pivot.x) * w;
  // The pivot counts from the bottom but screen y runs down: unmirrored, pivot 0.25 of a 40-pixel
  // height lies 30 pixels below the top.
  const float pivotY = (mirrorY ? sprite_.pivot.y : 1 - sprite_.pivot.y) * h;
  const Vec2 at = camera.WorldToScreenPoint(transform().position().xy());
  const float angle = transform().eulerZ();

  SpriteDraw how;
  how.flipX = mirrorX;
  how.flipY = mirrorY;
  how.tint = color_;
  if (angle == 0) {
    // Whole-pixel edges: neighbouring tiles meet without gaps or overlaps.
    const float left = std::round(at.x - pivotX);
    const float top = std::round(at.y - pivotY);
    // The size is the distance between rounded edges: 10.4 to 20.8 becomes 10 to 21, width 11,
    // where rounding the width itself would give 10 and leave a gap.
    how.dest = {left, top, std::round(at.x - pivotX + w) - left, std::round(at.y - pivotY + h) - top};
  } else {
    how.dest = {at.x - pivotX, at.y - pivotY, w, h};
    how.center = {pivotX, pivotY};
    // World angles turn counter-clockwise, SpriteDraw's clockwise.
    how.angle = -angle;
  }
  renderer.Draw(sprite_, how);
}

}  // namespace orv
