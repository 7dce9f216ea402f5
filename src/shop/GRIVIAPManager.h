#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/purchases/PurchaseService.h"

namespace orv {

class Button;
class Text;

// One non-consumable product the store reported at start.
struct MyStoreProducts {
  ShopProductNames name = ShopProductNames::RemoveAds;
  bool bought = false;
};

// The remove-ads purchase: asks for confirmation in a popup, hands the purchase or the restoration of an
// earlier one to the platform's purchase service, and shows how it ended. The profile's remove-ads flag
// follows what the store proves: an owned product turns it on; a report of "not owned" never turns a paid
// flag off (a store that lost track of a receipt must not take back what was paid for). A purchase or
// restoration under way makes every further request wait for its answer: repeated presses are ignored.
class GRIVIAPManager : public Component {
 public:
  static constexpr const char* kTitleRemove = "REMOVE ADS";
  static constexpr const char* kTitleRestore = "ADS RESTORE";
  static constexpr const char* kAskRemove = "Do you want to remove ads with $2?";
  static constexpr const char* kAskRestore = "Do you want to restore remove ads?";
  static constexpr const char* kBoughtText = "You have purchase successfully!\nNo more ads right now.";
  static constexpr const char* kBuyFailedText =
      "Something wrong, IAP proccess not complete.\nPlease check your network or your payment or something "
      "else... and try again!";
  static constexpr const char* kRestoredText = "You have restore successfully!\nNo more ads right now.";
  static constexpr const char* kRestoreFailedText =
      "Something wrong, restore proccess not complete.\nPlease check your network or your payment or "
      "something else... and try again!";

  // Set when the scene is built; any may be absent. The shop tile's buy and restore buttons, and the menu's
  // own remove-ads entry, which follows the buy button.
  Ref<Button> btnRemoveAds;
  Ref<Button> btnRestore;
  Ref<Button> btnMenuRemoveAds;
  Ref<GameObject> _PopupShop;
  // What shakes when the popup opens (its panel); the popup itself when absent.
  Ref<GameObject> _panelShake;
  Ref<Text> _txtTitle;
  Ref<Text> _txtDescription;
  Ref<Button> _btnSuccess;
  Ref<Button> _btnAgain;
  Ref<Button> _btnNo;
  // The again button's label: "YES" while asking, "AGAIN" after a failure.
  Ref<Text> _txtAgain;

  std::vector<MyStoreProducts> nonCOnsumableProducts;
  // Told true when a purchase or restoration goes to the store and false when its answer arrives, before
  // the answer's popup shows (the menu dims itself meanwhile).
  std::function<void(bool)> onPendingChanged;

  void OnClickButtonRemove();
  void OnClickButtonRestore();
  void OnClickBuyRemoveAds();
  void OnClickRestore();
  void ClosePopupShop();
  void UpdateButtonMainScreen();

  // A request is with the store.
  bool pending() const { return _isPending; }

  // The store's answers.
  void InitializeResult(IAPOperationStatus status, const std::string& message,
                        const std::vector<StoreProduct>& shopProducts);
  void _RemoveAdsProductBought(IAPOperationStatus status, const std::string& message,
                               const StoreProduct& product);
  void _RemoveAdsProductRestore(IAPOperationStatus status, const std::string& message,
                                const StoreProduct& product);

 protected:
  void Start() override;

 private:
  PurchaseService* _Service();
  void _RemoveAdsProductResult(IAPOperationStatus status, const std::string& message,
                               const StoreProduct& product);
  static bool _IsRemoveAdsOwned(IAPOperationStatus status, const StoreProduct& product);
  void _ShowPopupBuyRemoveAdsSuccess();
  void _ShowPopupBuyRemoveAdsFail();
  void _ShowPopupRestoreRemoveAdsSuccess();
  void _ShowPopupRestoreRemoveAdsFail();
  // Shows the popup with a description, the success button or the again and no buttons, and shakes it.
  void _ShowPopup(const char* description, const char* againLabel, bool success, std::function<void()> again);
  void _BindAgain(std::function<void()> again);
  void _AskAgainRemove();
  void _AskAgainRestore();
  void _PlaySound();
  void _SetPending(bool pending);

  bool _isPending = false;
};

}  // namespace orv
