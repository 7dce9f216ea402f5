/*
 * Shows one promoted game and opens its download link. UpdateInfoPromotion fills the popup and
 * keeps the link for PressButtonDownLoad, so it has to run before the button is of use; Show opens
 * or closes the popup without touching that content.
 */
#include "menus/GRIVPromotion.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

void GRIVPromotion::UpdateInfoPromotion(Sprite sprite, const std::string& nameGame,
                                        const std::string& description, const std::string& linkDownload) {
  if (_iconGameImage) _iconGameImage->SetSprite(std::move(sprite));
  if (_nameGameText) _nameGameText->SetText(nameGame);
  if (_descriptionText) _descriptionText->SetText(description);
  // Kept as a member because the popup has no text for it; each update replaces the link of the
  // previous game.
  _linkDown = linkDownload;
}

void GRIVPromotion::Show(bool value) {
  auto& analytics = GRIVFirebaseManager::Instance(engine());
  analytics.LogTrackingClickButton("BUTTON_MORE_GAME", "CLICK", 1);
  // Opening and closing share this path, and the event tells them apart.
  analytics.LogTrackingEventPopup("POPUP_MORE_GAME", value ? "OPEN" : "CLOSE", 1);
  _PlaySound();
  if (_promotionPopup) _promotionPopup->SetActive(value);
}

// The link comes from the backend: Device::OpenURL opens it only when it is an http(s) address.
void GRIVPromotion::PressButtonDownLoad() {
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_DOWNLOAD", "CLICK", 1);
  _PlaySound();
  // A refused or failed link is only logged; the popup stays open.
  if (!Device::OpenURL(_linkDown)) Log::Info() << "promotion: the store link was not opened";
}

void GRIVPromotion::_PlaySound() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
}

}  // namespace orv
