#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Image;

// The tank-skin chooser of the selection screen: the default and the laser skin, the one in use marked; the
// laser skin can be used once it is bought.
class GRIVChangeAtSellectMap : public Component {
 public:
  // Set when the scene is built.
  Ref<Image> _pnlTankDefault;
  Ref<Image> _pnlTankLaser;
  Ref<GameObject> _btnBuyDefault;
  Ref<GameObject> _btnBuyLaser;
  Sprite _btnOn;
  Sprite _btnOff;

  void _BtnUseTankLaser();
  void _BtnUseTankDefault();

 protected:
  void OnEnable() override;

 private:
  void _ShowInUse();
};

}  // namespace orv
