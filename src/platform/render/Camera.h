#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector.h"
#include "platform/render/Bounds.h"

namespace orv {

class Engine;

// An orthographic camera looking down the z axis from its object's position. Screen points are output pixels
// with the origin at the top-left corner and y down.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera() { ListAs<Camera>(); }

  float orthographicSize = 5;  // half the height of the view in world units
  Color backgroundColor = Color::Black();
  int depth = 0;  // cameras draw in ascending depth; the lowest clears the picture

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float aspect() const { return pixelHeight_ > 0 ? static_cast<float>(pixelWidth_) / pixelHeight_ : 1; }
  // Output pixels per world unit.
  float pixelsPerUnit() const { return pixelHeight_ / (2 * orthographicSize); }
  // The render system sets this to its output size before each frame it draws.
  void SetPixelSize(int width, int height);

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // What the camera sees, in world units.
  Bounds viewBounds() const;

  // The first active camera tagged "MainCamera", else the first active camera, else none.
  static Camera* Main(const Engine& engine);

 protected:
  void Awake() override;

 private:
  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
};

}  // namespace orv
