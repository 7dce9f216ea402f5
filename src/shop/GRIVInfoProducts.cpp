/*
 * Writes what the page hands over into the tile's texts, pictures and visibility. Each setter
 * first checks its own part, so a tile built without it skips that call. Numbers pass through
 * Format; names and descriptions go in as given.
 */
#include "shop/GRIVInfoProducts.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace orv {

// Only the first "{0}" is replaced, by the number in decimal: "You have: {0}/5" with 3 gives "You
// have: 3/5". A format without it comes back unchanged.
std::string GRIVInfoProducts::Format(std::string_view format, int number) {
  std::string text(format);
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
  return text;
}

void GRIVInfoProducts::ChangeHaveAProducts(std::string_view format, int countItem) {
  if (_txtHaveAProducts) _txtHaveAProducts->SetText(Format(format, countItem));
}

void GRIVInfoProducts::ChangePriceProducts(std::string_view format, int priceProduct) {
  if (_txtPriceProducts) _txtPriceProducts->SetText(Format(format, priceProduct));
}

// The anchored y is read back and written again, so the tile's price moves only sideways: {-24,
// 100} gives a width of 100 at x -24 and keeps the vertical position.
void GRIVInfoProducts::ChangeRectTextPrice(Vec2 vector2) {
  if (!_txtPriceProducts) return;
  RectTransform* rect = _txtPriceProducts->rectTransform();
  if (!rect) return;
  rect->sizeDelta.x = vector2.y;
  const Vec2 at = rect->anchoredPosition();
  rect->SetAnchoredPosition({vector2.x, at.y});
}

void GRIVInfoProducts::ShowTextHaveProducts(bool isShow) {
  if (_txtHaveAProducts) _txtHaveAProducts->gameObject().SetActive(isShow);
}

void GRIVInfoProducts::ShowImageHelp(bool isShow) {
  if (_imgHelp) _imgHelp->gameObject().SetActive(isShow);
}

void GRIVInfoProducts::ShowButtonRestore(bool isShow) {
  if (_btnRestore) _btnRestore->gameObject().SetActive(isShow);
}

void GRIVInfoProducts::ShowImageGold(bool isShow) {
  if (_imgGold) _imgGold->gameObject().SetActive(isShow);
}

void GRIVInfoProducts::ChangeNameProducts(std::string_view name) {
  if (_txtNameProducts) _txtNameProducts->SetText(std::string(name));
}

void GRIVInfoProducts::ChangeDescription(std::string_view description) {
  if (_txtDescription) _txtDescription->SetText(std::string(description));
}

void GRIVInfoProducts::ChangeDescriptionHelp(std::string_view description) {
  if (_txtDescriptionHelp) _txtDescriptionHelp->SetText(std::string(description));
}

void GRIVInfoProducts::ChangeImageProducts(Sprite sprite) {
  if (_imgProducts) _imgProducts->SetSprite(std::move(sprite));
}

}  // namespace orv
