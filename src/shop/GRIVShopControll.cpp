/*
 * Shows one shop page and lights its tab, both chosen by the same index through ShowPage.
 */
#include "shop/GRIVShopControll.h"

#include "audio/GRIVSoundManager.h"
#include "platform/ui/Image.h"

namespace orv {

void GRIVShopControll::Awake() {
  ShowPage(0);
}

void GRIVShopControll::_ShowShop(int pnl) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  ShowPage(pnl);
}

void GRIVShopControll::ShowPage(int pnl) {
  // A number outside the pages falls back to the first: with three pages, -1 and 3 both give 0,
  // and the tabs and page() get the corrected value too.
  if (pnl < 0 || pnl >= static_cast<int>(_Shop.size())) pnl = 0;
  _page = pnl;
  _ActiveTarget(pnl);
  _ChangeColorBtn(pnl);
}

void GRIVShopControll::_ActiveTarget(int index) {
  for (std::size_t i = 0; i < _Shop.size(); ++i) {
    if (_Shop[i]) _Shop[i]->SetActive(static_cast<int>(i) == index);
  }
}

void GRIVShopControll::_ChangeColorBtn(int index) {
  for (std::size_t i = 0; i < _ImaBtn.size(); ++i) {
    if (_ImaBtn[i]) _ImaBtn[i]->SetSprite(static_cast<int>(i) == index ? _btnOn : _btnOff);
  }
}

}  // namespace orv
