/*
 * Maps between world units and output pixels around the camera's position, and picks the main
 * camera. Both conversions use the same scale and flip y, so each undoes the other.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace orv {

void Camera::Awake() {
  if (const auto* system = engine().GetSystem<RenderSystem>())
    SetPixelSize(system->width(), system->height());
}

void Camera::SetPixelSize(int width, int height) {
  // At least one pixel keeps the scale above zero, as ScreenToWorldPoint divides by it.
  pixelWidth_ = std::max(width, 1);
  pixelHeight_ = std::max(height, 1);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Vec2 eye = transform().position().xy();
  const float k = pixelsPerUnit();
  // At 1280 by 720 and size 5 the scale is 72, so from the origin (1, 1) lands on (712, 288).
  return {(world.x - eye.x) * k + pixelWidth_ * 0.5f, pixelHeight_ * 0.5f - (world.y - eye.y) * k};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec2 eye = transform().position().xy();
  const float k = pixelsPerUnit();
  return {eye.x + (screen.x - pixelWidth_ * 0.5f) / k, eye.y + (pixelHeight_ * 0.5f - screen.y) / k};
}

Bounds Camera::viewBounds() const {
  return {transform().position().xy(), {orthographicSize * aspect(), orthographicSize}};
}

Camera* Camera::Main(const Engine& engine) {
  Camera* first = nullptr;
  for (Camera* camera : engine.Listed<Camera>()) {
    if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    if (!first) first = camera;
  }
  return first;
}

}  // namespace orv
