/*
 * Handles the rating popup's answers through the stored win counter, where -1 marks that the
 * player has already gone to rate.
 */
#include "menus/GRIVPopupRatting.h"

#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"

namespace orv {

std::string GRIVPopupRatting::StorePage() {
  return Settings::Store().GetString(
      kStorePageKey, "https://play.google.com/store/apps/details?id=" + Device::Info().StoreIdentifier());
}

void GRIVPopupRatting::ClickOpenRateUs() {
  const std::string page = StorePage();
  if (!Device::OpenURL(page)) {
    if (_txtStorePage) _txtStorePage->SetText("No browser could be started.\nThe store page is at\n" + page);
    if (_popupStorePage) _popupStorePage->SetActive(true);
  }
  // Set whether or not a browser opened, since the popup then shows the address instead.
  GRIVDataManager::setWinGame(-1);
}

void GRIVPopupRatting::ClickRemindMeLate() {
  // Keeps the -1; writing 0 over it would start the count again.
  if (GRIVDataManager::getWinGame() != -1) GRIVDataManager::setWinGame(0);
}

}  // namespace orv
