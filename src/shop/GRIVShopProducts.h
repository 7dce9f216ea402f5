#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "shop/GRIVAdsManager.h"

namespace orv {

class GRIVHelpProducts;
class GRIVIAPManager;
class GRIVInfoProducts;
class GRIVWatchVideo;
class Text;

// The shop's products page: four battle items and a life bought with gold, the remove-ads purchase (paid
// through GRIVIAPManager), a rewarded video for 500 gold, the help popup, the notice and the video popups.
// Every purchase with gold takes the gold and grants the product in one save of the profile, and shows the
// price rising from the gold as "-N". The skin and theme pages buy through it too.
class GRIVShopProducts : public Component {
 public:
  static constexpr int kVideoReward = 500;
  static constexpr int kMaxLife = 5;
  // How far (canvas units) and how long the "-N" text rises, and when it goes.
  static constexpr float kMinusRise = 14.4f;
  static constexpr float kMinusRiseSeconds = 0.5f;
  static constexpr float kMinusLifeSeconds = 0.75f;

  // Set when the scene is built.
  Ref<Text> _txtGold;
  Ref<GRIVIAPManager> IAPManager;
  Ref<GRIVHelpProducts> HelpProducts;
  Ref<GRIVWatchVideo> _watchVideo;
  Ref<GRIVInfoProducts> _removeAds;
  Ref<GRIVInfoProducts> _infoItemShovel;
  Ref<GRIVInfoProducts> _infoItemShield;
  Ref<GRIVInfoProducts> _infoItemStar;
  Ref<GRIVInfoProducts> _infoItemHelper;
  Ref<GRIVInfoProducts> _infoItemLife;
  // Six product pictures in table order.
  std::vector<Sprite> _lsSpriteItem;
  Ref<GameObject> _popupNoAds;
  Ref<GameObject> _popupCongratulations;
  Ref<GameObject> _popupSorry;
  Ref<GameObject> _popupNotify;
  // Where the "-N" text starts (it is made beside it), and its template.
  Ref<GameObject> _positionInstantiateTxt;
  Template _txtMinusNumber;

  // The five gold tiles: shovel, shield, star, helper, life.
  std::vector<Ref<GRIVInfoProducts>> _lsInfoProducts;
  bool IsRemoveAds = false;

  void _OnPressBuyItemShovel();
  void _OnPressBuyItemShield();
  void _OnPressBuyItemStar();
  void _OnPressBuyItemHelper();
  void _OnPressBuyLife();
  void _OnPressShowHelp(int select, bool isShow);
  void _OnPressWatchVideo();

  void ShowPopupHelp(bool isShow);
  void ShowPopupNoAds(bool isShow);
  void ShowPopupNotify(bool isShow);
  void ShowPopupCongratulations(bool isShow);
  void ShowPopupSorry(bool isShow);

  // Takes the price and runs `grant` in one save, with the "-N" text and the gold shown; false (nothing
  // changed) when the gold is short.
  bool _RunAtShopGold(int numberGold, const std::function<void()>& grant);
  void _ChangeTextGold(int gold);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void _BuyItem(int index, std::string_view button, int (*amount)(), void (*setAmount)(int));
  bool _SubGold(int price, const std::function<void()>& grant);
  void _InstantiateTxtMinusGold(int number);
  void _InitPriceProducts();
  void _SetupItemProducts(GRIVInfoProducts* tile, int price, std::string_view nameItem, Sprite spriteItem,
                          int countItem, std::string_view descriptionHelp, std::string_view description,
                          bool isShow);
  void _SetupItemProductsLife(GRIVInfoProducts* tile, int price, std::string_view nameItem, Sprite spriteItem,
                              int countItem, std::string_view descriptionHelp, std::string_view description,
                              bool isShow);
  void _SetupRemoveProducts(GRIVInfoProducts* tile, int price, std::string_view nameItem, Sprite spriteItem,
                            std::string_view descriptionHelp, std::string_view description, bool isShow);
  void _InitButtonProducts();
  void _UpdateHaveAProducts();
  void _UpdateButtonProducts();
  void _PlaySound();
  Sprite _Picture(int index) const;

  GRIVAdsManager::Subscription _goldCompleted{};
  GRIVAdsManager::Subscription _goldFailed{};
};

}  // namespace orv
