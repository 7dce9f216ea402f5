#pragma once

#include "platform/core/Component.h"

namespace orv {

class Camera;

// Fits the orthographic battle camera to the screen's shape: the narrower the screen, the more it shows, so
// the battlefield and the controls beside it stay in view.
class GRIVScaleCameraOthoragphic : public Component {
 public:
  // Orthographic size for a screen of this width / height.
  static float SizeForAspect(float aspect);

 protected:
  void Awake() override { _Fit(); }
  void LateUpdate() override { _Fit(); }

 private:
  void _Fit();
};

}  // namespace orv
