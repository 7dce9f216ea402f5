/*
 * Sells products against receipts kept on this machine. Initialize must have succeeded before
 * BuyProduct or RestorePurchases gets past its first check. A purchase then runs through the
 * remaining checks, the dialog and a new receipt, and ownership is read from the receipts, not
 * from a flag kept here. Outcomes reach the caller's callback through Answer.
 */
#include "platform/purchases/LocalPurchases.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/files/AppFolders.h"

namespace orv {

namespace {

bool Offline() {
  return Device::InternetReachability() == NetworkReachability::NotReachable;
}

}  // namespace

std::filesystem::path LocalPurchases::DefaultFile() {
  return AppFolders::PersistentData() / ReceiptStore::kFileName;
}

StoreProduct LocalPurchases::Catalogue(ShopProductNames product) {
  switch (product) {
    case ShopProductNames::RemoveAds:
      return {std::string(ProductId(product)), ProductType::NonConsumable, false, "Remove Ads", "$2", 1};
  }
  return {};
}

LocalPurchases::LocalPurchases(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {}

LocalPurchases::~LocalPurchases() = default;

// Sets opened_ before trying, so a failed open is not tried again: later calls return the same
// null, which callers must check.
ReceiptStore* LocalPurchases::Store() {
  if (!opened_) {
    opened_ = true;
    store_ = file_.empty() ? ReceiptStore::OpenInMemory() : ReceiptStore::Open(file_);
  }
  return store_.get();
}

// The catalogue entry comes with active false; a receipt under its name turns it true. Without a
// store nothing counts as owned.
StoreProduct LocalPurchases::Reported(ShopProductNames product) {
  StoreProduct reported = Catalogue(product);
  const ReceiptStore* store = Store();
  reported.active = store && store->Has(reported.name);
  return reported;
}

void LocalPurchases::Fail(Done done, ShopProductNames product, std::string message) {
  Answer([done = std::move(done), product = Catalogue(product), message = std::move(message)] {
    done(IAPOperationStatus::Fail, message, product);
  });
}

void LocalPurchases::Initialize(Initialized done) {
  Answer([this, done = std::move(done)] {
    if (!Store()) {
      done(IAPOperationStatus::Fail, "the receipts cannot be read", {});
      return;
    }
    // Set inside the answer, so a purchase requested before this runs still fails as not
    // initialized.
    initialized_ = true;
    done(IAPOperationStatus::Success, "", {Reported(ShopProductNames::RemoveAds)});
  });
}

void LocalPurchases::BuyProduct(ShopProductNames product, Done done) {
  if (!initialized_) return Fail(std::move(done), product, "the store is not initialized");
  // dialog() is null once the dialog has been answered, so only an unanswered one blocks the next
  // purchase.
  if (dialog()) return Fail(std::move(done), product, "a purchase is under way");
  if (Offline()) return Fail(std::move(done), product, "offline");
  // An owned product succeeds here without a dialog or a second receipt.
  if (StoreProduct owned = Reported(product); owned.active) {
    Answer([done = std::move(done), owned] { done(IAPOperationStatus::Success, "already owned", owned); });
    return;
  }
  // The lambda is mutable so that it can move done out; the dialog calls it once at most.
  dialog_ = PurchaseDialog::Open(engine_, Catalogue(product),
                                 [this, product, done = std::move(done)](bool confirmed) mutable {
                                   if (!confirmed) return Fail(std::move(done), product, "cancelled");
                                   ReceiptStore* store = Store();
                                   // The receipt must be stored before success is reported, since
                                   // Reported below reads it back to fill in active.
                                   if (!store || !store->Add(ProductId(product), WallClock::NowTicks()))
                                     return Fail(std::move(done), product, "the receipt could not be kept");
                                   Answer([done = std::move(done), bought = Reported(product)] {
                                     done(IAPOperationStatus::Success, "", bought);
                                   });
                                 });
}

void LocalPurchases::RestorePurchases(Done done) {
  constexpr ShopProductNames product = ShopProductNames::RemoveAds;
  if (!initialized_) return Fail(std::move(done), product, "the store is not initialized");
  if (Offline()) return Fail(std::move(done), product, "offline");
  StoreProduct owned = Reported(product);
  // Restoring only reads receipts, so with none for the product it fails and changes nothing.
  if (!owned.active) return Fail(std::move(done), product, "nothing to restore");
  Answer([done = std::move(done), owned] { done(IAPOperationStatus::Success, "", owned); });
}

}  // namespace orv
