#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace orv {

class Camera;
class Text;

// A short text shown on the screen over a place of the battlefield (the points of a kill): its object stands
// at the world position, and the label lives on the interface canvas named kCanvasName, kept centred over
// that point as far as it stays inside the battlefield.
// Destroying the object takes the label with it.
class FloatingText : public Component {
 public:
  static constexpr const char* kCanvasName = "FloatingTextCanvas";
  static constexpr Vec2 kLabelSize{120, 32};

  void Show(std::string text, Color color);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Text> _label;
  // Looked up once: finding the camera walks every object of the scene.
  Ref<Camera> _camera;
};

}  // namespace orv
