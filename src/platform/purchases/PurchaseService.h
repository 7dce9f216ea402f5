#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceSystem.h"

namespace orv {

// The products the game sells through the platform's store.
enum class ShopProductNames { RemoveAds = 0 };

enum class ProductType { Consumable, NonConsumable, Subscription };

// How a request to the store ended.
enum class IAPOperationStatus { Success = 0, Fail = 1 };

// A product as the store reports it.
struct StoreProduct {
  std::string name;  // "RemoveAds"
  ProductType kind = ProductType::NonConsumable;
  bool active = false;  // owned
  std::string localizedTitle;
  std::string localizedPrice;  // "$2"
  int value = 0;               // what one purchase grants (1 for a non-consumable)
};

// "RemoveAds".
std::string_view ProductId(ShopProductNames product);
// The product of a store name; none for a name the game does not sell.
std::optional<ShopProductNames> ConvertNameToShopProduct(std::string_view name);
// "Success", "Fail".
std::string_view StatusName(IAPOperationStatus status);

// The in-app purchase service of the platform. It is an engine system; the game finds it with
// engine.GetSystem<PurchaseService>(). Every request is answered exactly once, on the main thread at the
// start of a frame after the call that asked for it; a purchase the player cancels, or that cannot be made
// (offline, another purchase under way, not initialized), fails with a message saying why.
class PurchaseService : public ServiceSystem {
 public:
  using Initialized =
      std::function<void(IAPOperationStatus status, std::string message, std::vector<StoreProduct> products)>;
  using Done = std::function<void(IAPOperationStatus status, std::string message, StoreProduct product)>;

  virtual bool IsInitialized() const = 0;
  // Learns the products and which of them the player owns.
  virtual void Initialize(Initialized done) = 0;
  virtual void BuyProduct(ShopProductNames product, Done done) = 0;
  // Answers once with the owned non-consumable product (one product is sold), or fails when none is owned.
  virtual void RestorePurchases(Done done) = 0;
};

}  // namespace orv
