/*
 * Sells and switches background themes numbered 0 to 3, with the owned flags and the chosen index
 * kept in the profile. Enabling the page redraws both from there. The three buy methods pass their
 * flag's getter and setter to one shared purchase, which has the products page take the price and
 * then refreshes the buttons.
 */
#include "shop/GRIVShopThemeControll.h"

#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"
#include "shop/GRIVPnlChange.h"
#include "shop/GRIVShopProducts.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}  // namespace

void GRIVShopThemeControll::OnEnable() {
  if (_pnlThemeDefault) _pnlThemeDefault->_BoughtItem();
  _ControllBuy();
  _ControllBGDefault(DM::IndexBG());
}

// The default theme is left out because OnEnable marks it as bought unconditionally.
void GRIVShopThemeControll::_ControllBuy() {
  const std::pair<Ref<GRIVPnlChange>, bool> themes[] = {{_pnlThemeBrow, DM::BuyBGBrow()},
                                                        {_pnlThemeGrass, DM::BuyBGGrass()},
                                                        {_pnlThemePurple, DM::BuyBGPurple()}};
  for (const auto& [block, owned] : themes) {
    if (!block) continue;
    if (owned) {
      block->_BoughtItem();
    } else {
      block->_NotBoughtItem();
      block->_DefaultColorBtnBuy();
    }
  }
}

// A block's position in the array is its theme number: index 2 marks the third block and unmarks
// the others, and an index outside the array unmarks them all.
void GRIVShopThemeControll::_ControllBGDefault(int indextBG) {
  for (std::size_t i = 0; i < _arrayTheme.size(); ++i) {
    GRIVPnlChange* block = _arrayTheme[i].get();
    if (!block) continue;
    if (static_cast<int>(i) == indextBG) {
      block->_ChangeYellowBtnUsing();
    } else {
      block->_DefaultColorBtnUsing();
    }
  }
}

void GRIVShopThemeControll::_UsingBG(int Indext) {
  DM::SetIndexBG(Indext);
  _ControllBGDefault(Indext);
}

// No button sound here.
void GRIVShopThemeControll::_Buy(int theme, const char* item, bool (*owned)(), void (*setOwned)(bool)) {
  // Exactly 1000 gold is enough; 999, or a theme already owned, opens the notice instead.
  if (DM::GetGoldPlayer() < kThemePrice || owned()) {
    if (_tankShopProduct) _tankShopProduct->ShowPopupNotify(true);
    return;
  }
  GRIVFirebaseManager::Instance(engine()).LogTrackingItemShop(item, "BUY");
  if (!_tankShopProduct || !_tankShopProduct->_RunAtShopGold(kThemePrice, [theme, setOwned] {
        setOwned(true);
        DM::SetIndexBG(theme);
      }))
    return;
  // The grant changed only the profile, so the owned and in-use marks are redrawn here.
  _ControllBuy();
  _UsingBG(theme);
}

void GRIVShopThemeControll::_BuyGrass() {
  _Buy(1, "THEME_BG_GRASS", &DM::BuyBGGrass, &DM::SetBuyBGGrass);
}
void GRIVShopThemeControll::_BuyBrow() {
  _Buy(2, "THEME_BG_BROW", &DM::BuyBGBrow, &DM::SetBuyBGBrow);
}
void GRIVShopThemeControll::_BuyPurple() {
  _Buy(3, "THEME_BG_PURPLE", &DM::BuyBGPurple, &DM::SetBuyBGPurple);
}

}  // namespace orv
