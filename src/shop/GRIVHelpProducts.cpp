/*
 * Shows the description stored at an index of the product table; an index outside the table, or a
 * missing text field, leaves everything as it was.
 */
#include "shop/GRIVHelpProducts.h"

#include <string>

#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"

namespace orv {

void GRIVHelpProducts::ChangeTextDescription(int indexProducts) {
  const auto& descriptions = GRIVConfig::TANK_PRODUCT_SHOP::KEY_DESCRIPTION_PRODUCTS;
  // The negative test comes before the cast to an unsigned index: -1 would otherwise become a huge
  // number. With 3 entries, 0 to 2 are accepted.
  if (!_txtDescriptions || indexProducts < 0 || indexProducts >= static_cast<int>(descriptions.size()))
    return;
  _txtDescriptions->SetText(std::string(descriptions[static_cast<std::size_t>(indexProducts)]));
}

}  // namespace orv
