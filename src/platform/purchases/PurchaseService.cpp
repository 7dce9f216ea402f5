/*
 * Translates the shop's enums to text and a store name back to its product, comparing against
 * ProductId so that both directions share one spelling.
 */
#include "platform/purchases/PurchaseService.h"

namespace orv {

std::string_view ProductId(ShopProductNames product) {
  switch (product) {
    case ShopProductNames::RemoveAds:
      return "RemoveAds";
  }
  return {};
}

std::optional<ShopProductNames> ConvertNameToShopProduct(std::string_view name) {
  if (name == ProductId(ShopProductNames::RemoveAds)) return ShopProductNames::RemoveAds;
  return std::nullopt;
}

std::string_view StatusName(IAPOperationStatus status) {
  return status == IAPOperationStatus::Success ? "Success" : "Fail";
}

}  // namespace orv
