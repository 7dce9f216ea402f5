/*
 * Sells and restores the removal of ads through one popup that first asks and later reports the
 * outcome. A menu click opens the question, its again button leads to the store call, and the
 * answer passes through _RemoveAdsProductResult, which updates the profile before the buttons and
 * the popup are refreshed. _isPending is shared by purchase and restore, so one request runs at a
 * time. The buttons follow the flag in the profile, not the product list, and therefore show the
 * right state even when the store cannot be reached.
 */
#include "shop/GRIVIAPManager.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;

// The flag follows an owned product; an answer of "not owned" leaves a paid flag as it is.
void KeepRemoveAds(const StoreProduct& product) {
  if (product.active) DM::setRemoveAds(true);
}

// Both name and kind must match, so the empty product passed along with a failure is not taken for
// a purchase.
bool IsRemoveAds(const StoreProduct& product) {
  return product.name == ProductId(ShopProductNames::RemoveAds) && product.kind == ProductType::NonConsumable;
}

}  // namespace

PurchaseService* GRIVIAPManager::_Service() {
  return engine().GetSystem<PurchaseService>();
}

void GRIVIAPManager::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

// The flag changes before the listener is told, so a listener that calls back into this class
// meets the new state.
void GRIVIAPManager::_SetPending(bool pending) {
  _isPending = pending;
  if (onPendingChanged) onPendingChanged(pending);
}

void GRIVIAPManager::Start() {
  PurchaseService* service = _Service();
  // With no service, or one already initialized, there is no answer to wait for and the buttons
  // are set from the profile at once.
  if (!service || service->IsInitialized()) {
    UpdateButtonMainScreen();
    return;
  }
  service->Initialize(WhileAlive(*this, &GRIVIAPManager::InitializeResult));
}

void GRIVIAPManager::InitializeResult(IAPOperationStatus status, const std::string& message,
                                      const std::vector<StoreProduct>& shopProducts) {
  // Cleared first so that a repeated answer does not list products twice. After a failure the list
  // stays empty.
  nonCOnsumableProducts.clear();
  if (status == IAPOperationStatus::Success) {
    for (const StoreProduct& product : shopProducts) {
      if (product.name == ProductId(ShopProductNames::RemoveAds)) KeepRemoveAds(product);
      if (product.kind != ProductType::NonConsumable) continue;
      // A product whose name has no counterpart in ShopProductNames is left out of the list.
      if (const auto name = ConvertNameToShopProduct(product.name)) {
        nonCOnsumableProducts.push_back({*name, product.active});
      }
    }
  }
  Log::Debug() << "Init status: " << StatusName(status) << ", message = " << message;
  // Runs after a failure too, since the profile knows of an earlier purchase without the store.
  UpdateButtonMainScreen();
}

void GRIVIAPManager::UpdateButtonMainScreen() {
  const bool removed = DM::getRemoveAds();
  if (btnRemoveAds) btnRemoveAds->SetInteractable(!removed);
  if (btnMenuRemoveAds) btnMenuRemoveAds->SetInteractable(!removed);
  // Restoring stays reachable for as long as the product is not owned.
  if (btnRestore) btnRestore->gameObject().SetActive(!removed);
}

// The one button serves both purchase and restore, so its old listeners go first; otherwise a
// click could start both.
void GRIVIAPManager::_BindAgain(std::function<void()> again) {
  if (!_btnAgain) return;
  _btnAgain->onClick.RemoveAllListeners();
  _btnAgain->onClick.AddListener(std::move(again));
}

// Fills and opens the popup for a question, a success or a failure. With success the confirming
// button replaces the again and no buttons. A null againLabel keeps the old label and an empty
// `again` keeps the old listener, which does no harm while that button is hidden. Parts not set in
// the scene are skipped one by one.
void GRIVIAPManager::_ShowPopup(const char* description, const char* againLabel, bool success,
                                std::function<void()> again) {
  _PlaySound();
  if (_txtAgain && againLabel) _txtAgain->SetText(againLabel);
  if (_txtDescription) _txtDescription->SetText(description);
  if (_btnSuccess) _btnSuccess->gameObject().SetActive(success);
  if (_btnAgain) _btnAgain->gameObject().SetActive(!success);
  if (_btnNo) _btnNo->gameObject().SetActive(!success);
  if (again) _BindAgain(std::move(again));
  if (!_PopupShop) return;
  _PopupShop->SetActive(true);
  // A shake still running ends first, so that the next one starts from the resting scale.
  GameObject& shaken = _panelShake ? *_panelShake : *_PopupShop;
  engine().tweens().KillAll(shaken, true);
  // The panel is shaken if there is one, otherwise the whole popup.
  engine().tweens().ShakeScale(shaken, 0.1f, 1, 10, 90, true);
}

void GRIVIAPManager::_AskAgainRemove() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("BUTTON_AGAIN_IAP", "CLICK", 1);
  // Closing has to come first: without a purchase service the next call opens the failure popup
  // before it returns, and closing afterwards would hide it. _AskAgainRestore keeps the same
  // order.
  ClosePopupShop();
  OnClickBuyRemoveAds();
}

void GRIVIAPManager::_AskAgainRestore() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("BUTTON_AGAIN_IAP", "CLICK", 1);
  ClosePopupShop();
  OnClickRestore();
}

// Only asks. The store is not contacted until the player presses the again button, labelled YES
// here, which runs _AskAgainRemove.
void GRIVIAPManager::OnClickButtonRemove() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("POPUP_REMOVE_ADS", "OPEN", 1);
  if (_txtTitle) _txtTitle->SetText(kTitleRemove);
  _ShowPopup(kAskRemove, "YES", false, WhileAlive(*this, &GRIVIAPManager::_AskAgainRemove));
}

void GRIVIAPManager::OnClickButtonRestore() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventPopup("POPUP_RESTORE_ADS", "OPEN", 1);
  if (_txtTitle) _txtTitle->SetText(kTitleRestore);
  _ShowPopup(kAskRestore, "YES", false, WhileAlive(*this, &GRIVIAPManager::_AskAgainRestore));
}

void GRIVIAPManager::OnClickBuyRemoveAds() {
  // A second click during a purchase or a restore is dropped, not queued.
  if (_isPending) return;
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_REMOVE_ADS", "CLICK", 1);
  PurchaseService* service = _Service();
  if (!service) {
    // Takes the same path as a refusal by the store, so the player sees the failure popup. Pending
    // was never set and needs no reset.
    _RemoveAdsProductBought(IAPOperationStatus::Fail, "no purchase service", {});
    return;
  }
  // Set before the call, so that an answer given during the call is not followed by a pending
  // state that nobody ends.
  _SetPending(true);
  // The flag is kept even when the menu is gone by the time the store answers.
  service->BuyProduct(ShopProductNames::RemoveAds,
                      [self = Ref<GRIVIAPManager>(this)](IAPOperationStatus status, std::string message,
                                                         StoreProduct product) {
                        if (!self) {
                          if (_IsRemoveAdsOwned(status, product)) KeepRemoveAds(product);
                          return;
                        }
                        // Pending ends before the result is shown, because the failure popup
                        // offers AGAIN and OnClickBuyRemoveAds ignores requests while pending.
                        self->_SetPending(false);
                        self->_RemoveAdsProductBought(status, message, product);
                      });
}

// Follows the purchase step by step, with the same lock and the same care for a menu that is gone,
// but reports through the restore popups.
void GRIVIAPManager::OnClickRestore() {
  if (_isPending) return;
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_RESTORE_ADS", "CLICK", 1);
  PurchaseService* service = _Service();
  if (!service) {
    _RemoveAdsProductRestore(IAPOperationStatus::Fail, "no purchase service", {});
    return;
  }
  _SetPending(true);
  service->RestorePurchases([self = Ref<GRIVIAPManager>(this)](IAPOperationStatus status, std::string message,
                                                               StoreProduct product) {
    // Only the profile is updated here, as there are no buttons or popup left to refresh.
    if (!self) {
      if (_IsRemoveAdsOwned(status, product)) KeepRemoveAds(product);
      return;
    }
    self->_SetPending(false);
    self->_RemoveAdsProductRestore(status, message, product);
  });
}

// Records an answer without showing anything. It stops at a failed status or at a product other
// than the ad removal, so neither changes the list or the profile.
void GRIVIAPManager::_RemoveAdsProductResult(IAPOperationStatus status, const std::string& message,
                                             const StoreProduct& product) {
  if (status != IAPOperationStatus::Success) {
    Log::Debug() << "_RemoveAdsProductResult failed: " << message;
    return;
  }
  Log::Debug() << "_RemoveAdsProductResult Completed: " << product.localizedTitle
               << " receive value: " << product.value;
  if (!IsRemoveAds(product)) return;
  for (MyStoreProducts& entry : nonCOnsumableProducts) {
    // The list takes the store's answer either way, while the profile's flag is only ever raised:
    // for active == false the entry becomes not bought and a paid flag stays set.
    if (entry.name == ShopProductNames::RemoveAds) entry.bought = product.active;
  }
  KeepRemoveAds(product);
}

// A successful status alone is not enough. A restore that succeeds but returns the product with
// active == false counts as failed and leads to the failure popup.
bool GRIVIAPManager::_IsRemoveAdsOwned(IAPOperationStatus status, const StoreProduct& product) {
  return status == IAPOperationStatus::Success && IsRemoveAds(product) && product.active;
}

void GRIVIAPManager::_RemoveAdsProductBought(IAPOperationStatus status, const std::string& message,
                                             const StoreProduct& product) {
  Log::Debug() << "_RemoveAdsProductBought result";
  // Must run before UpdateButtonMainScreen, which reads the flag that is written here; in the
  // other order the buttons would stay enabled after a purchase.
  _RemoveAdsProductResult(status, message, product);
  const bool success = _IsRemoveAdsOwned(status, product);
  UpdateButtonMainScreen();
  GRIVFirebaseManager::Instance(engine()).LogTrackingStatusIAP("REMOVE_ADS_PURCHASING_FIREBASE",
                                                               success ? "SUCCESS" : "FAILED");
  if (success) {
    _ShowPopupBuyRemoveAdsSuccess();
  } else {
    _ShowPopupBuyRemoveAdsFail();
  }
}

void GRIVIAPManager::_RemoveAdsProductRestore(IAPOperationStatus status, const std::string& message,
                                              const StoreProduct& product) {
  Log::Debug() << "_RemoveAdsProductRestore result";
  // As for a purchase, the profile is written before the buttons read it, which is also what hides
  // the restore button after a success.
  _RemoveAdsProductResult(status, message, product);
  const bool success = _IsRemoveAdsOwned(status, product);
  UpdateButtonMainScreen();
  GRIVFirebaseManager::Instance(engine()).LogTrackingStatusIAP("RESTORE_ADS_PURCHASING_FIREBASE",
                                                               success ? "SUCCESS" : "FAILED");
  if (success) {
    _ShowPopupRestoreRemoveAdsSuccess();
  } else {
    _ShowPopupRestoreRemoveAdsFail();
  }
}

void GRIVIAPManager::_ShowPopupBuyRemoveAdsSuccess() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventIAP("POPUP_REMOVE_ADS", "OPEN", "SUCCESS", 1);
  // No label and no listener are passed, because the again button is hidden on success.
  _ShowPopup(kBoughtText, nullptr, true, {});
}

void GRIVIAPManager::_ShowPopupBuyRemoveAdsFail() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventIAP("POPUP_REMOVE_ADS", "OPEN", "FAILED", 1);
  // AGAIN goes straight to a new purchase through _AskAgainRemove, without putting the question a
  // second time.
  _ShowPopup(kBuyFailedText, "AGAIN", false, WhileAlive(*this, &GRIVIAPManager::_AskAgainRemove));
}

void GRIVIAPManager::_ShowPopupRestoreRemoveAdsSuccess() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventIAP("POPUP_RESTORE_ADS", "OPEN", "SUCCESS", 1);
  _ShowPopup(kRestoredText, nullptr, true, {});
}

void GRIVIAPManager::_ShowPopupRestoreRemoveAdsFail() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingEventIAP("POPUP_RESTORE_ADS", "OPEN", "FAILED", 1);
  // Binds the restore instead of the purchase, so that trying again repeats what has just failed.
  _ShowPopup(kRestoreFailedText, "AGAIN", false, WhileAlive(*this, &GRIVIAPManager::_AskAgainRestore));
}

void GRIVIAPManager::ClosePopupShop() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_CLOSE_IAP", "CLICK", 1);
  // Only hides the popup: a store request under way goes on, and its answer opens the popup again.
  if (_PopupShop) _PopupShop->SetActive(false);
}

}  // namespace orv
