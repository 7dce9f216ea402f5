/*
 * Plays the store from settings that a test changes. Each request is first recorded, then its
 * outcome is worked out and a closure with the reply goes to Answer. A purchase ends in Finish,
 * reached directly or through the closure kept in held_, and it changes the owned set that
 * Reported reads for later replies.
 */
#include "platform/purchases/ScriptedPurchases.h"

#include <algorithm>
#include <utility>

#include "platform/purchases/LocalPurchases.h"

namespace orv {

StoreProduct ScriptedPurchases::Reported(ShopProductNames product) const {
  StoreProduct reported = LocalPurchases::Catalogue(product);
  reported.active = owned.contains(reported.name);
  return reported;
}

void ScriptedPurchases::Initialize(Initialized done) {
  requests.push_back(Request::Initialize);
  Answer([this, done = std::move(done)] {
    // The flag is read when the answer runs, not when the request is made, so a test may still
    // change it in between. IsInitialized turns true only with a successful answer.
    if (!initializeSucceeds) {
      done(IAPOperationStatus::Fail, "scripted failure", {});
      return;
    }
    initialized_ = true;
    done(IAPOperationStatus::Success, "", {Reported(ShopProductNames::RemoveAds)});
  });
}

void ScriptedPurchases::BuyProduct(ShopProductNames product, Done done) {
  requests.push_back(Request::Buy);
  // A second purchase is refused while one is held; the held one stays open.
  if (held_) {
    Answer([done = std::move(done), product = Reported(product)] {
      done(IAPOperationStatus::Fail, "a purchase is under way", product);
    });
    return;
  }
  if (holdPurchase) {
    held_ = [this, product, done = std::move(done)](Outcome outcome) { Finish(product, outcome, done); };
    return;
  }
  Finish(product, purchaseOutcome, std::move(done));
}

void ScriptedPurchases::FinishPurchase(Outcome outcome) {
  // The slot is emptied before the closure runs, so a purchase ends once and a call with nothing
  // held does nothing.
  auto held = std::exchange(held_, nullptr);
  if (held) held(outcome);
}

void ScriptedPurchases::Finish(ShopProductNames product, Outcome outcome, Done done) {
  // Ownership changes before Reported is called below, so the answer to a successful purchase
  // already shows the product as active.
  if (outcome == Outcome::Bought) owned.insert(std::string(ProductId(product)));
  const char* message = outcome == Outcome::Cancelled ? "cancelled"
                        : outcome == Outcome::Failed  ? "failed"
                                                      : "";
  Answer([done = std::move(done), product = Reported(product), outcome, message] {
    done(outcome == Outcome::Bought ? IAPOperationStatus::Success : IAPOperationStatus::Fail, message,
         product);
  });
}

void ScriptedPurchases::RestorePurchases(Done done) {
  requests.push_back(Request::Restore);
  // Ownership is captured at the request; a purchase finished before the answer arrives does not
  // alter it.
  StoreProduct product = Reported(ShopProductNames::RemoveAds);
  Answer([done = std::move(done), product] {
    done(product.active ? IAPOperationStatus::Success : IAPOperationStatus::Fail,
         product.active ? "" : "nothing to restore", product);
  });
}

int ScriptedPurchases::Count(Request request) const {
  return static_cast<int>(std::count(requests.begin(), requests.end(), request));
}

}  // namespace orv
