#include "combat/GRIVScaleCameraOthoragphic.h"

#include "platform/render/Camera.h"

namespace orv {

float GRIVScaleCameraOthoragphic::SizeForAspect(float aspect) {
  if (aspect >= 1.7f) return 5;
  if (aspect >= 1.5f) return 6;
  return 6.5f;
}

void GRIVScaleCameraOthoragphic::_Fit() {
  // The window may change shape at any time; the fit follows it.
  if (auto* camera = GetComponent<Camera>()) camera->orthographicSize = SizeForAspect(camera->aspect());
}

}  // namespace orv
