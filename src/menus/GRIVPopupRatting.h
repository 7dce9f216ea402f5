#pragma once

#include <string>

#include "platform/core/Component.h"

namespace orv {

// The two answers of the rating popup. Rating opens the game's own store page and never asks again; "later"
// asks again after ten more won maps.
class GRIVPopupRatting : public Component {
 public:
  // The settings key of the store page's address, and its address when the setting is absent.
  static constexpr const char* kStorePageKey = "APP_STORE_PAGE";
  static std::string StorePage();

  void ClickOpenRateUs();
  void ClickRemindMeLate();
};

}  // namespace orv
