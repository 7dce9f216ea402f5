/*
 * Drives a store that asks for each purchase in a dialog and keeps what was bought as receipts in
 * a file. The fixture starts the store once per test, and each request gets its reply through a
 * callback. Replies come in a later frame, so the tests run a frame between asking and reading the
 * reply. The last test works on the receipt file alone, without an engine.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "platform/purchases/LocalPurchases.h"
#include "platform/purchases/ReceiptStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

// What one answer of the store said.
struct Answer {
  IAPOperationStatus status;
  std::string message;
  StoreProduct product;
};

class LocalPurchasesTest : public test::EngineTest {
 protected:
  // The offline switch is static, not part of the engine, so a test that turns it on would pass it
  // to the next one.
  void TearDown() override { Device::SetOfflineForRun(false); }

  // Adds and initializes the store on the first call; later calls return the same one. The frame
  // run here lets the Initialize callback arrive, so `initialized` and `reported` are set when the
  // first call returns.
  LocalPurchases& Store() {
    if (!store_) {
      store_ = &engine.AddSystem<LocalPurchases>(engine, folder.path() / ReceiptStore::kFileName);
      store_->Initialize([this](IAPOperationStatus status, std::string, std::vector<StoreProduct> products) {
        initialized = status;
        if (!products.empty()) reported = products.front();
      });
      Frames(1);
    }
    return *store_;
  }
  // The callback writes into the caller's variable by reference, so that variable must outlive the
  // reply. While it is empty, no reply has come.
  PurchaseService::Done Into(std::optional<Answer>& answer) {
    return [&answer](IAPOperationStatus status, std::string message, StoreProduct product) {
      answer = Answer{status, std::move(message), std::move(product)};
    };
  }

  test::TempFolder folder;
  std::optional<IAPOperationStatus> initialized;
  std::optional<StoreProduct> reported;

 private:
  LocalPurchases* store_ = nullptr;
};

TEST_F(LocalPurchasesTest, AConfirmedPurchaseIsKeptAsAReceiptThatALaterRunReportsAndRestores) {
  LocalPurchases& store = Store();
  ASSERT_EQ(initialized, IAPOperationStatus::Success);
  EXPECT_EQ(reported->name, "RemoveAds");
  EXPECT_EQ(reported->kind, ProductType::NonConsumable);
  EXPECT_FALSE(reported->active);

  std::optional<Answer> bought;
  store.BuyProduct(ShopProductNames::RemoveAds, Into(bought));
  ASSERT_NE(store.dialog(), nullptr);
  EXPECT_EQ(store.dialog()->productText()->text, "Remove Ads");
  EXPECT_EQ(store.dialog()->priceText()->text, "$2");
  store.dialog()->confirmButton()->onClick.Invoke();
  EXPECT_FALSE(bought) << "answered at a later frame, not within the click";
  Frames(1);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->status, IAPOperationStatus::Success);
  EXPECT_TRUE(bought->product.active);
  EXPECT_EQ(store.dialog(), nullptr);

  // The next run of the game, the profile gone: the receipt file answers.
  auto receipts = ReceiptStore::Open(folder.path() / ReceiptStore::kFileName);
  ASSERT_TRUE(receipts);
  EXPECT_TRUE(receipts->Has("RemoveAds"));
  // A second engine with its own store shares only the folder with the first, so what it knows of
  // the purchase comes from the file.
  Engine next;
  auto& again = next.AddSystem<LocalPurchases>(next, folder.path() / ReceiptStore::kFileName);
  std::optional<bool> active;
  again.Initialize([&](IAPOperationStatus, std::string, std::vector<StoreProduct> products) {
    active = products.at(0).active;
  });
  std::optional<Answer> restored;
  // This frame delivers the product list before the restore is asked for; the restore gets its own
  // frame after it.
  next.Frame(kFrame);
  again.RestorePurchases(Into(restored));
  next.Frame(kFrame);
  EXPECT_EQ(active, true);
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->status, IAPOperationStatus::Success);
  EXPECT_TRUE(restored->product.active);
}

TEST_F(LocalPurchasesTest, CancelOfflineAndASecondRequestWhileAskingAreFailuresThatKeepNoReceipt) {
  LocalPurchases& store = Store();
  std::optional<Answer> first, second, restored;
  store.BuyProduct(ShopProductNames::RemoveAds, Into(first));
  // The dialog of the first request is still open, so this one is refused at once, while `first`
  // stays unanswered until the cancel click below.
  store.BuyProduct(ShopProductNames::RemoveAds, Into(second));
  Frames(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, IAPOperationStatus::Fail);
  EXPECT_EQ(second->message, "a purchase is under way");
  store.dialog()->cancelButton()->onClick.Invoke();
  Frames(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, IAPOperationStatus::Fail);
  EXPECT_EQ(first->message, "cancelled");
  EXPECT_FALSE(first->product.active);
  // A cancelled purchase left no receipt, so there is nothing to restore and the reply is a
  // failure.
  store.RestorePurchases(Into(restored));
  Frames(1);
  EXPECT_EQ(restored->status, IAPOperationStatus::Fail);

  Device::SetOfflineForRun(true);
  std::optional<Answer> offline;
  store.BuyProduct(ShopProductNames::RemoveAds, Into(offline));
  EXPECT_EQ(store.dialog(), nullptr) << "nothing is asked";
  Frames(1);
  EXPECT_EQ(offline->status, IAPOperationStatus::Fail);
  EXPECT_EQ(offline->message, "offline");
  EXPECT_TRUE(ReceiptStore::Open(folder.path() / ReceiptStore::kFileName)->All().empty());
}

TEST_F(LocalPurchasesTest, ADialogDestroyedWithoutAnAnswerIsACancel) {
  LocalPurchases& store = Store();
  std::optional<Answer> bought;
  store.BuyProduct(ShopProductNames::RemoveAds, Into(bought));
  // Nobody clicks a button here: the dialog's object goes away under the request, which must still
  // be answered.
  engine.Destroy(store.dialog()->gameObject());
  Frames(2);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->status, IAPOperationStatus::Fail);
}

TEST(ReceiptStore, MovesAnUnreadableFileAsideAndKeepsTheFirstReceiptOfAProduct) {
  test::TempFolder folder;
  const auto file = folder.path() / ReceiptStore::kFileName;
  // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before Open reads them.
  std::ofstream(file) << "these bytes are no receipt store, whatever their length may be...................";
  auto store = ReceiptStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->All().empty());
  EXPECT_TRUE(store->Add("RemoveAds", 10));
  // Adding a product already held still returns true, but the entry with 10 stays and 20 is
  // dropped.
  EXPECT_TRUE(store->Add("RemoveAds", 20));
  EXPECT_EQ(store->All(), (std::vector<Receipt>{{"RemoveAds", 10}}));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    aside += entry.path().filename().string().find("unreadable") != std::string::npos ? 1 : 0;
  EXPECT_GE(aside, 1);
}

}  // namespace
}  // namespace orv
