#include "combat/GRIVChangeColorTank.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

SpriteRenderer* GRIVChangeColorTank::_Picture() const {
  return gameObject().GetComponentInChildren<SpriteRenderer>(true);
}

void GRIVChangeColorTank::ShowMaterial(int index) {
  if (SpriteRenderer* picture = _Picture())
    picture->SetColor(lsObjectMaterial.at(static_cast<std::size_t>(index)));
}

Routine GRIVChangeColorTank::ChangeColor() {
  // Runs on the tank manager: it holds this component by a handle that reads as none once the tank is gone.
  Ref<GRIVChangeColorTank> self = this;
  while (self) {
    self->ShowMaterial(0);
    co_await WaitForSeconds(kFlashSeconds);
    if (!self) break;
    self->ShowMaterial(1);
    co_await WaitForSeconds(kFlashSeconds);
    if (!self || self->_CheckFlag) break;
  }
}

}  // namespace orv
