#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The two answers of the rating popup. Rating opens the game's own store page and never asks again; "later"
// asks again after ten more won maps. Where no browser can be started, a popup shows the page's address.
class GRIVPopupRatting : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> _popupStorePage;
  Ref<Text> _txtStorePage;

  // The settings key of the store page's address, and its address when the setting is absent.
  static constexpr const char* kStorePageKey = "APP_STORE_PAGE";
  static std::string StorePage();

  void ClickOpenRateUs();
  void ClickRemindMeLate();
};

}  // namespace orv
