#include "menus/GRIVPopupRatting.h"

#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "profile/GRIVDataManager.h"

namespace orv {

std::string GRIVPopupRatting::StorePage() {
  return Settings::Store().GetString(
      kStorePageKey, "https://play.google.com/store/apps/details?id=" + Device::Info().StoreIdentifier());
}

void GRIVPopupRatting::ClickOpenRateUs() {
  Device::OpenURL(StorePage());
  GRIVDataManager::setWinGame(-1);
}

void GRIVPopupRatting::ClickRemindMeLate() {
  if (GRIVDataManager::getWinGame() != -1) GRIVDataManager::setWinGame(0);
}

}  // namespace orv
