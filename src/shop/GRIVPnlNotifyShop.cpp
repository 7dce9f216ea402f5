/*
 * Puts one of two fixed messages into the notice's text; showing it is left to the caller.
 */
#include "shop/GRIVPnlNotifyShop.h"

#include "platform/ui/Text.h"

namespace orv {

void GRIVPnlNotifyShop::TalkDefault() {
  if (_talkSomthing) _talkSomthing->SetText(kNotEnoughGold);
}

void GRIVPnlNotifyShop::TalkLife() {
  if (_talkSomthing) _talkSomthing->SetText(kLifeFull);
}

}  // namespace orv
