/*
 * Picks the message whenever the component is enabled: the not-enough text below kMaxLife lives,
 * the full text otherwise.
 */
#include "profile/TankPnlNotifyLife.h"

#include <string>

#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void TankPnlNotifyLife::OnEnable() {
  if (_txtNotify) {
    _txtNotify->SetText(
        std::string(GRIVDataManager::Life() < GRIVDataManager::kMaxLife ? kNotEnough : kFull));
  }
}

}  // namespace orv
