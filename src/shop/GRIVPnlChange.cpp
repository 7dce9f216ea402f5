/*
 * Switches the block between buying and using, and within using between idle and in use. The two
 * pairs are independent: _inUse follows only the last two methods, not which button is shown.
 */
#include "shop/GRIVPnlChange.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"

namespace orv {

void GRIVPnlChange::_BoughtItem() {
  if (_btnUsing) _btnUsing->SetActive(true);
  if (_btnBuy) _btnBuy->SetActive(false);
}

void GRIVPnlChange::_NotBoughtItem() {
  if (_btnUsing) _btnUsing->SetActive(false);
  if (_btnBuy) _btnBuy->SetActive(true);
}

void GRIVPnlChange::_DefaultColorBtnBuy() {
  const Color white = GRIVConfig::COLOR::DEFAULT_WHITE;
  if (_imaGold) _imaGold->SetColor(white);
  if (_imaBotleBtn) _imaBotleBtn->SetColor(white);
  if (_txtCostGold) _txtCostGold->SetColor(white);
}

void GRIVPnlChange::_DefaultColorBtnUsing() {
  _inUse = false;
  if (_imaBotleBtnUsing) _imaBotleBtnUsing->SetSprite(_SpriteUse);
  if (_txtUsing) _txtUsing->SetText(kUse);
  // The frame is touched only on theme blocks; a skin block with one assigned leaves it as it was.
  if (_isTheme && _botleTheme) _botleTheme->SetActive(false);
}

void GRIVPnlChange::_ChangeYellowBtnUsing() {
  _inUse = true;
  if (_isTheme && _botleTheme) _botleTheme->SetActive(true);
  if (_imaBotleBtnUsing) _imaBotleBtnUsing->SetSprite(_SpriteUsing);
  if (_txtUsing) _txtUsing->SetText(kInUse);
}

}  // namespace orv
