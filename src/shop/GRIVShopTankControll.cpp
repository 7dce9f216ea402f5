/*
 * Shows which tank skins are owned and in use, and changes both in the profile. Enabling the page
 * redraws it from the profile. A purchase lets the products page take the price and store the
 * skin, then follows the same path as choosing an owned skin. Skin 0 is the default and 1 the
 * laser.
 */
#include "shop/GRIVShopTankControll.h"

#include "audio/GRIVSoundManager.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"
#include "shop/GRIVPnlChange.h"
#include "shop/GRIVShopProducts.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}  // namespace

void GRIVShopTankControll::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

void GRIVShopTankControll::OnEnable() {
  if (_pnlTankDefault) _pnlTankDefault->_BoughtItem();
  _IsBuyLaser();
  _IsTankPlay();
}

void GRIVShopTankControll::_IsBuyLaser() {
  if (!_pnlTankLaser) return;
  if (DM::BuyTankLaser()) {
    _pnlTankLaser->_BoughtItem();
  } else {
    _pnlTankLaser->_DefaultColorBtnBuy();
    _pnlTankLaser->_NotBoughtItem();
  }
}

void GRIVShopTankControll::_IsTankPlay() {
  GRIVPnlChange* laser = _pnlTankLaser.get();
  GRIVPnlChange* standard = _pnlTankDefault.get();
  const int skin = DM::IndexSkinTankPlayer();
  // Any other index leaves both buttons as they were.
  if (skin != 0 && skin != 1) return;
  GRIVPnlChange* inUse = skin == 1 ? laser : standard;
  GRIVPnlChange* notInUse = skin == 1 ? standard : laser;
  if (inUse) inUse->_ChangeYellowBtnUsing();
  if (notInUse) notInUse->_DefaultColorBtnUsing();
}

void GRIVShopTankControll::_BtnBuyTankLaser() {
  // Exactly 20000 gold is enough; with 19999, or with the skin already owned, only the notice
  // opens.
  if (DM::GetGoldPlayer() < kLaserPrice || DM::BuyTankLaser()) {
    if (_tankShopProduct) _tankShopProduct->ShowPopupNotify(true);
    return;
  }
  GRIVFirebaseManager::Instance(engine()).LogTrackingItemShop("SKIN_TANK_LASER", "BUY");
  _PlaySound();
  // Ownership and choice are set inside the grant so that they are saved together with the price;
  // on failure the buttons stay unchanged.
  if (!_tankShopProduct || !_tankShopProduct->_RunAtShopGold(kLaserPrice, [] {
        DM::SetBuyTankLaser(true);
        DM::SetIndexSkinTankPlayer(1);
      }))
    return;
  if (_pnlTankLaser) _pnlTankLaser->_BoughtItem();
  // Has to follow the grant, since it returns early while the owned flag is unset.
  _BtnUseTankLaser();
}

void GRIVShopTankControll::_BtnUseTankLaser() {
  if (!DM::BuyTankLaser()) return;
  GRIVFirebaseManager::Instance(engine()).LogTrackingItemShop("SKIN_TANK_LASER", "USING");
  _PlaySound();
  DM::SetIndexSkinTankPlayer(1);
  _IsTankPlay();
}

void GRIVShopTankControll::_BtnUseTankDefault() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingItemShop("SKIN_TANK_DEFAULT", "USING");
  _PlaySound();
  DM::SetIndexSkinTankPlayer(0);
  _IsTankPlay();
}

}  // namespace orv
