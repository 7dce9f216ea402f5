#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVPnlChange;
class GRIVShopProducts;

// The shop's tank skins page: the default skin and the laser skin (20000 gold), the one in use marked. A
// bought skin is in use at once.
class GRIVShopTankControll : public Component {
 public:
  static constexpr int kLaserPrice = 20000;

  // Set when the scene is built.
  Ref<GRIVShopProducts> _tankShopProduct;
  Ref<GRIVPnlChange> _pnlTankLaser;
  Ref<GRIVPnlChange> _pnlTankDefault;

  void _BtnBuyTankLaser();
  void _BtnUseTankLaser();
  void _BtnUseTankDefault();

 protected:
  void OnEnable() override;

 private:
  void _IsBuyLaser();
  void _IsTankPlay();
  void _PlaySound();
};

}  // namespace orv
