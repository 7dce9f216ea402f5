#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/purchases/PurchaseService.h"

namespace orv {

// A scriptable purchase service for tests. The test sets whether initializing succeeds, what the player owns
// and how a purchase ends; every request is recorded and answered at the next frame, unless holdPurchase is
// set: then a purchase waits until the test calls FinishPurchase.
class ScriptedPurchases final : public PurchaseService {
 public:
  enum class Request { Initialize, Buy, Restore };
  enum class Outcome { Bought, Cancelled, Failed };

  bool initializeSucceeds = true;
  // Products reported as owned (active), by name.
  std::set<std::string> owned;
  Outcome purchaseOutcome = Outcome::Bought;
  bool holdPurchase = false;

  std::vector<Request> requests;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(Initialized done) override;
  void BuyProduct(ShopProductNames product, Done done) override;
  void RestorePurchases(Done done) override;

  bool purchaseHeld() const { return static_cast<bool>(held_); }
  // Ends the purchase held open; its answer comes at the next frame.
  void FinishPurchase(Outcome outcome);
  int Count(Request request) const;

 private:
  StoreProduct Reported(ShopProductNames product) const;
  void Finish(ShopProductNames product, Outcome outcome, Done done);

  bool initialized_ = false;
  std::function<void(Outcome)> held_;
};

}  // namespace orv
