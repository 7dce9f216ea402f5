/*
 * Runs the shop's products page: fills the tiles, binds their buttons, and turns presses into
 * purchases, popups or a reward video. Opening the page reads the profile, writes the tiles,
 * rebinds the buttons and subscribes to the video's outcome; closing it drops those subscriptions.
 * A gold purchase goes through _SubGold to the profile, after which the gold and stock texts must
 * be written again. The remove-ads tile is the exception: its two buttons go straight to the
 * purchase manager and no gold is involved.
 */
#include "shop/GRIVShopProducts.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"
#include "shop/GRIVHelpProducts.h"
#include "shop/GRIVIAPManager.h"
#include "shop/GRIVInfoProducts.h"
#include "shop/GRIVPnlNotifyShop.h"
#include "shop/GRIVWatchVideo.h"

namespace orv {

namespace {

using DM = GRIVDataManager;
using Table = GRIVConfig::TANK_PRODUCT_SHOP;

// Each number is a tile's position in the name, price and description tables and in _lsSpriteItem,
// and for the gold tiles also the selection handed to the help popup. Reordering one without the
// others would mix up the tiles.
constexpr int kShovel = 0, kShield = 1, kStar = 2, kRemoveAds = 3, kHelper = 4, kLife = 5;
constexpr const char* kHave = "You have: {0}";
// The 5 is plain text, apart from the kMaxLife that limits the purchase, so a change to one needs
// the other changed as well.
constexpr const char* kHaveLife = "You have: {0}/5";
// The remove-ads tile's dimmed price: white at alpha 100/255.
constexpr Color kDimmed{1, 1, 1, 100.0f / 255.0f};

int Price(int index) {
  return Table::KEY_PRICE_PRODUCTS[static_cast<std::size_t>(index)];
}
std::string_view Name(int index) {
  return Table::KEY_NAME_PRODUCTS[static_cast<std::size_t>(index)];
}
std::string_view Description(int index) {
  return Table::KEY_DESCRIPTION_PRODUCTS[static_cast<std::size_t>(index)];
}

// Clearing the old listeners first matters because the page binds again at every opening: without
// it, the second opening would make one press buy twice.
void Bind(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

}  // namespace

void GRIVShopProducts::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

// An index past the end of the list, or a negative one, which the cast turns into a huge number,
// yields a default picture instead of a read outside the list.
Sprite GRIVShopProducts::_Picture(int index) const {
  const auto at = static_cast<std::size_t>(index);
  return at < _lsSpriteItem.size() ? _lsSpriteItem[at] : Sprite();
}

// The page reads the remove-ads flag and the stock each time it opens.
void GRIVShopProducts::OnEnable() {
  // Taken before the tiles are filled, because _SetupRemoveProducts reads this copy and not the
  // profile.
  IsRemoveAds = DM::getRemoveAds();
  _ChangeTextGold(DM::GetGoldPlayer());
  _InitPriceProducts();
  _InitButtonProducts();
  _UpdateButtonProducts();
  // The returned handles are kept for OnDisable, which needs them to unsubscribe these two
  // callbacks; subscribing again without that would overwrite them.
  _goldCompleted = GRIVAdsManager::add_ShowAdsCompleteGoldEvent(
      WhileAlive(*this, [](GRIVShopProducts& self) { self.ShowPopupCongratulations(true); }));
  _goldFailed = GRIVAdsManager::add_ShowAdsFailGoldEvent(
      WhileAlive(*this, [](GRIVShopProducts& self) { self.ShowPopupSorry(true); }));
}

void GRIVShopProducts::OnDisable() {
  GRIVAdsManager::remove_ShowAdsCompleteGoldEvent(_goldCompleted);
  GRIVAdsManager::remove_ShowAdsFailGoldEvent(_goldFailed);
}

void GRIVShopProducts::_InitPriceProducts() {
  const std::pair<Ref<GRIVInfoProducts>*, int> items[] = {{&_infoItemShovel, kShovel},
                                                          {&_infoItemShield, kShield},
                                                          {&_infoItemStar, kStar},
                                                          {&_infoItemHelper, kHelper}};
  // Paired with items by position, so both lists must keep the same order: stock[2] is the star
  // count because items[2] is the star tile.
  const int stock[] = {DM::GetAmountItemShovel(), DM::GetAmountItemShield(), DM::GetAmountItemStar(),
                       DM::GetAmountItemHelper()};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const int index = items[i].second;
    _SetupItemProducts(items[i].first->get(), Price(index), Name(index), _Picture(index), stock[i],
                       Description(index), "", true);
  }
  _SetupItemProductsLife(_infoItemLife.get(), Price(kLife), Name(kLife), _Picture(kLife), DM::Life(),
                         Description(kLife), "", true);
  _SetupRemoveProducts(_removeAds.get(), Price(kRemoveAds), Name(kRemoveAds), _Picture(kRemoveAds), "",
                       Description(kRemoveAds), false);
  // Leaves out the remove-ads tile, so that _UpdateButtonProducts, which runs afterwards and
  // enables the buy buttons in this list, cannot re-enable the purchase of an owned product.
  _lsInfoProducts = {_infoItemShovel, _infoItemShield, _infoItemStar, _infoItemHelper, _infoItemLife};
}

void GRIVShopProducts::_SetupItemProducts(GRIVInfoProducts* tile, int price, std::string_view nameItem,
                                          Sprite spriteItem, int countItem, std::string_view descriptionHelp,
                                          std::string_view description, bool isShow) {
  if (!tile) return;
  tile->_moneyProducts = price;
  tile->ChangeNameProducts(nameItem);
  tile->ChangeImageProducts(std::move(spriteItem));
  tile->ChangePriceProducts("{0}", price);
  tile->ShowTextHaveProducts(isShow);
  tile->ChangeHaveAProducts(kHave, countItem);
  tile->ChangeDescription(description);
  tile->ChangeDescriptionHelp(descriptionHelp);
}

void GRIVShopProducts::_SetupItemProductsLife(GRIVInfoProducts* tile, int price, std::string_view nameItem,
                                              Sprite spriteItem, int countItem,
                                              std::string_view descriptionHelp, std::string_view description,
                                              bool isShow) {
  _SetupItemProducts(tile, price, nameItem, std::move(spriteItem), countItem, descriptionHelp, description,
                     isShow);
  // Overwrites the plain count just written, so 3 lives read "You have: 3/5". The check is
  // repeated because the shared setup returns quietly on an absent tile.
  if (tile) tile->ChangeHaveAProducts(kHaveLife, countItem);
}

void GRIVShopProducts::_SetupRemoveProducts(GRIVInfoProducts* tile, int price, std::string_view nameItem,
                                            Sprite spriteItem, std::string_view descriptionHelp,
                                            std::string_view description, bool isShow) {
  if (!tile) return;
  tile->_moneyProducts = price;
  tile->ChangeNameProducts(nameItem);
  tile->ChangeImageProducts(std::move(spriteItem));
  // The price is in money, so the sign is part of the format (2 reads "2$"), and the caller's
  // false isShow hides the gold picture along with stock and help.
  tile->ChangePriceProducts("{0}$", price);
  tile->ShowTextHaveProducts(isShow);
  tile->ShowImageGold(isShow);
  tile->ShowImageHelp(isShow);
  tile->ChangeDescription(description);
  tile->ChangeDescriptionHelp(descriptionHelp);
  tile->ChangeRectTextPrice({-24, 100});
  const bool owned = IsRemoveAds;
  if (tile->_btnBuyProducts) tile->_btnBuyProducts->SetInteractable(!owned);
  if (tile->_txtPriceProducts) tile->_txtPriceProducts->SetColor(owned ? kDimmed : Color::White());
  // Restoring stays reachable for as long as the product is not owned.
  tile->ShowButtonRestore(!owned);
}

void GRIVShopProducts::_InitButtonProducts() {
  const auto call = [this](void (GRIVShopProducts::*method)()) { return WhileAlive(*this, method); };
  const auto help = [this](int select) {
    return WhileAlive(*this, [select](GRIVShopProducts& self) { self._OnPressShowHelp(select, true); });
  };
  // A new gold tile needs a row here, and also in _InitPriceProducts and _UpdateHaveAProducts, or
  // it stays unbound, unfilled or with an old count.
  const std::tuple<Ref<GRIVInfoProducts>, void (GRIVShopProducts::*)(), int> tiles[] = {
      {_infoItemShovel, &GRIVShopProducts::_OnPressBuyItemShovel, kShovel},
      {_infoItemShield, &GRIVShopProducts::_OnPressBuyItemShield, kShield},
      {_infoItemStar, &GRIVShopProducts::_OnPressBuyItemStar, kStar},
      {_infoItemHelper, &GRIVShopProducts::_OnPressBuyItemHelper, kHelper},
      {_infoItemLife, &GRIVShopProducts::_OnPressBuyLife, kLife},
  };
  for (const auto& [tile, buy, index] : tiles) {
    if (!tile) continue;
    Bind(tile->_btnBuyProducts, call(buy));
    Bind(tile->_btnHelp, help(index));
  }
  if (_removeAds && IAPManager) {
    Bind(_removeAds->_btnBuyProducts, WhileAlive(*IAPManager, &GRIVIAPManager::OnClickButtonRemove));
    Bind(_removeAds->_btnRestore, WhileAlive(*IAPManager, &GRIVIAPManager::OnClickButtonRestore));
  }
  if (_watchVideo) Bind(_watchVideo->_btnWatch, call(&GRIVShopProducts::_OnPressWatchVideo));
}

void GRIVShopProducts::_UpdateButtonProducts() {
  const Color white = GRIVConfig::COLOR::DEFAULT_WHITE;
  for (const Ref<GRIVInfoProducts>& tile : _lsInfoProducts) {
    if (!tile) continue;
    if (tile->_btnBuyProducts) tile->_btnBuyProducts->SetInteractable(true);
    if (tile->_txtPriceProducts) tile->_txtPriceProducts->SetColor(white);
    if (tile->_imgGold) tile->_imgGold->SetColor(white);
  }
}

void GRIVShopProducts::_UpdateHaveAProducts() {
  const std::pair<Ref<GRIVInfoProducts>, int> items[] = {{_infoItemShovel, DM::GetAmountItemShovel()},
                                                         {_infoItemShield, DM::GetAmountItemShield()},
                                                         {_infoItemStar, DM::GetAmountItemStar()},
                                                         {_infoItemHelper, DM::GetAmountItemHelper()}};
  for (const auto& [tile, count] : items) {
    if (tile) tile->ChangeHaveAProducts(kHave, count);
  }
  if (_infoItemLife) _infoItemLife->ChangeHaveAProducts(kHaveLife, DM::Life());
}

// The count is read when the grant runs, so a stock of 2 becomes 3. Gold equal to the price is
// enough. A press without enough gold still makes the sound, but is neither logged as a click nor
// passed to the profile.
void GRIVShopProducts::_BuyItem(int index, std::string_view button, int (*amount)(), void (*setAmount)(int)) {
  _PlaySound();
  const int price = Price(index);
  if (DM::GetGoldPlayer() < price) {
    ShowPopupNotify(true);
    return;
  }
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(button, "CLICK", 1);
  _SubGold(price, [amount, setAmount] { setAmount(amount() + 1); });
  _ChangeTextGold(DM::GetGoldPlayer());
  _UpdateHaveAProducts();
}

void GRIVShopProducts::_OnPressBuyItemShovel() {
  _BuyItem(kShovel, "BUTTON_BUY_ITEM_SHOVEL", &DM::GetAmountItemShovel, &DM::SetAmountItemShovel);
}
void GRIVShopProducts::_OnPressBuyItemShield() {
  _BuyItem(kShield, "BUTTON_BUY_ITEM_SHIELD", &DM::GetAmountItemShield, &DM::SetAmountItemShield);
}
void GRIVShopProducts::_OnPressBuyItemStar() {
  _BuyItem(kStar, "BUTTON_BUY_ITEM_STAR", &DM::GetAmountItemStar, &DM::SetAmountItemStar);
}
void GRIVShopProducts::_OnPressBuyItemHelper() {
  _BuyItem(kHelper, "BUTTON_BUY_ITEM_HELPER", &DM::GetAmountItemHelper, &DM::SetAmountItemHelper);
}

// Two things can stop the purchase, and lack of gold is reported first: with too little gold and
// full lives the notice speaks of gold. The last branch is therefore reached only when the gold
// suffices and the lives are at kMaxLife.
void GRIVShopProducts::_OnPressBuyLife() {
  _PlaySound();
  const int price = Price(kLife);
  if (DM::GetGoldPlayer() >= price && DM::Life() < kMaxLife) {
    _SubGold(price, [] { DM::SetLife(DM::Life() + 1); });
    _ChangeTextGold(DM::GetGoldPlayer());
    _UpdateHaveAProducts();
  } else if (DM::GetGoldPlayer() < price) {
    ShowPopupNotify(true);
  } else if (_popupNotify) {
    // Written straight to the popup, because ShowPopupNotify would put the gold message back.
    if (auto* notify = _popupNotify->GetComponent<GRIVPnlNotifyShop>()) notify->TalkLife();
    _popupNotify->SetActive(true);
  }
}

// The payment and the grant are both left to the profile's BuyWithGold; the floating number
// appears only when it reports success.
bool GRIVShopProducts::_SubGold(int price, const std::function<void()>& grant) {
  if (!DM::BuyWithGold(price, grant)) return false;
  _InstantiateTxtMinusGold(price);
  return true;
}

bool GRIVShopProducts::_RunAtShopGold(int numberGold, const std::function<void()>& grant) {
  const bool bought = _SubGold(numberGold, grant);
  _ChangeTextGold(DM::GetGoldPlayer());
  return bought;
}

void GRIVShopProducts::_InstantiateTxtMinusGold(int number) {
  if (!_txtMinusNumber || !_positionInstantiateTxt) return;
  // Beside the place, so that it shows from the skin and theme pages too.
  GameObject* parent = _positionInstantiateTxt->parent();
  // The copy shares the place's parent, so the place's local position can be used unchanged.
  // Without a parent it hangs under this page instead.
  GameObject& copy = engine().Instantiate(_txtMinusNumber, parent ? parent : &gameObject());
  const Vec3 at = _positionInstantiateTxt->transform().localPosition();
  copy.transform().SetLocalPosition(at);
  if (auto* text = copy.GetComponentInChildren<Text>()) text->SetText("-" + std::to_string(number));
  // The rise is relative to the starting height, and the delayed destroy keeps copies from piling
  // up with each purchase.
  engine().tweens().LocalMoveY(copy, at.y + kMinusRise, kMinusRiseSeconds);
  engine().Destroy(copy, kMinusLifeSeconds);
}

void GRIVShopProducts::_ChangeTextGold(int gold) {
  if (_txtGold) _txtGold->SetText(GRIVInfoProducts::Format("{0}", gold));
}

void GRIVShopProducts::_OnPressShowHelp(int select, bool isShow) {
  _PlaySound();
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_HELP_ITEM", "CLICK", 1);
  if (HelpProducts) HelpProducts->ChangeTextDescription(select);
  ShowPopupHelp(isShow);
}

// Logs closing as well as opening, unlike the gold popups below, which log only opening.
void GRIVShopProducts::ShowPopupHelp(bool isShow) {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("POPUP_HELP_ITEM", isShow ? "OPEN" : "CLOSE",
                                                                1);
  if (HelpProducts) HelpProducts->gameObject().SetActive(isShow);
}

void GRIVShopProducts::ShowPopupNoAds(bool isShow) {
  if (_popupNoAds) _popupNoAds->SetActive(isShow);
}

// Restores the gold message each time, since the life purchase may have left its own text in the
// same popup.
void GRIVShopProducts::ShowPopupNotify(bool isShow) {
  if (!_popupNotify) return;
  if (auto* notify = _popupNotify->GetComponent<GRIVPnlNotifyShop>()) notify->TalkDefault();
  _popupNotify->SetActive(isShow);
}

void GRIVShopProducts::ShowPopupCongratulations(bool isShow) {
  if (isShow) GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("POPUP_FREE_GOLD", "OPEN", 1);
  if (_popupCongratulations) _popupCongratulations->SetActive(isShow);
  // Read again on closing too, so the shown gold matches the profile after a rewarded video.
  _ChangeTextGold(DM::GetGoldPlayer());
}

void GRIVShopProducts::ShowPopupSorry(bool isShow) {
  if (isShow) GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("POPUP_FREE_GOLD", "OPEN", 1);
  if (_popupSorry) _popupSorry->SetActive(isShow);
}

void GRIVShopProducts::_OnPressWatchVideo() {
  _PlaySound();
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_WATCH_VIDEO_FREE_GOLD", "CLICK", 1);
  if (GRIVAdsManager::CheckRewardVideo(engine())) {
    // How the video ends is not known here: the callbacks subscribed in OnEnable open the
    // congratulations or the sorry popup.
    GRIVAdsManager::ShowRewardVideoGold(engine(), kVideoReward);
  } else {
    ShowPopupNoAds(true);
  }
}

}  // namespace orv
