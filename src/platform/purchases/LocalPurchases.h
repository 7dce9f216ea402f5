#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/purchases/PurchaseDialog.h"
#include "platform/purchases/PurchaseService.h"
#include "platform/purchases/ReceiptStore.h"

namespace orv {

class Engine;

// The purchase service of this platform: a local store. A purchase asks the player in a dialog of its own
// (PurchaseDialog); a confirmed purchase is kept as a receipt in a SQLite file of its own (ReceiptStore),
// which a profile reset does not touch, so initializing and restoring find what was bought. Buying and
// restoring fail while the device reports no network ("offline"), as a store's would.
class LocalPurchases final : public PurchaseService {
 public:
  // "purchases.db" in the user's data folder.
  static std::filesystem::path DefaultFile();
  // What the store sells, as it reports it (not owned).
  static StoreProduct Catalogue(ShopProductNames product);

  // Keeps the receipts in `file`, opened at first use; an empty path keeps them in memory for this run only.
  explicit LocalPurchases(Engine& engine, std::filesystem::path file = DefaultFile());
  ~LocalPurchases() override;

  bool IsInitialized() const override { return initialized_; }
  void Initialize(Initialized done) override;
  void BuyProduct(ShopProductNames product, Done done) override;
  void RestorePurchases(Done done) override;

  // The confirmation while it is up, else none.
  PurchaseDialog* dialog() const { return dialog_ && !dialog_->answered() ? dialog_.get() : nullptr; }

 private:
  ReceiptStore* Store();
  StoreProduct Reported(ShopProductNames product);
  void Fail(Done done, ShopProductNames product, std::string message);

  Engine& engine_;
  std::filesystem::path file_;
  std::unique_ptr<ReceiptStore> store_;
  bool opened_ = false;
  bool initialized_ = false;
  Ref<PurchaseDialog> dialog_;
};

}  // namespace orv
