#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace orv {

class Button;
class Image;
class Text;

// One product tile of the shop's products page: name, picture, price, stock, description and the buy, help
// and restore buttons. It only shows what the page tells it.
class GRIVInfoProducts : public Component {
 public:
  // Set when the scene is built; any may be absent.
  Ref<Text> _txtNameProducts;
  Ref<Text> _txtDescription;
  Ref<Text> _txtPriceProducts;
  Ref<Text> _txtDescriptionHelp;
  Ref<Text> _txtHaveAProducts;
  Ref<Button> _btnBuyProducts;
  Ref<Button> _btnHelp;
  Ref<Button> _btnRestore;
  Ref<GameObject> _popupDescriptionHelp;
  Ref<Image> _imgProducts;
  Ref<Image> _imgHelp;
  Ref<Image> _imgGold;
  // The tile's price.
  int _moneyProducts = 0;

  // Write the number into the format's "{0}".
  void ChangeHaveAProducts(std::string_view format, int countItem);
  void ChangePriceProducts(std::string_view format, int priceProduct);
  // The price text's width becomes the vector's y and its local x position the vector's x.
  void ChangeRectTextPrice(Vec2 vector2);
  void ShowTextHaveProducts(bool isShow);
  void ShowImageHelp(bool isShow);
  void ShowButtonRestore(bool isShow);
  void ShowImageGold(bool isShow);
  void ChangeNameProducts(std::string_view name);
  void ChangeDescription(std::string_view description);
  void ChangeDescriptionHelp(std::string_view description);
  void ChangeImageProducts(Sprite sprite);

  // "{0}" of the format replaced by the number.
  static std::string Format(std::string_view format, int number);
};

}  // namespace orv
