/*
 * Multiplies the set colour by the state tint channel by channel, so an alpha of 0.8 under 0.5
 * gives 0.4.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace orv {

Color Graphic::drawColor() const {
  return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b, color_.a * stateTint_.a};
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace orv
