/*
 * Puts the saved background theme on the sprite renderer of the same object. Enabling the
 * component reports the theme in use to tracking and then applies it; calling ChangeBg directly
 * applies it without a report.
 */
#include "combat/GRIVBGChange.h"

#include "combat/TankPictureEnums.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

void GRIVBGChange::Awake() {
  _spr = GetComponent<SpriteRenderer>();
}

void GRIVBGChange::OnEnable() {
  static constexpr std::string_view kNames[] = {"BG_DEFAULT", "BG_GRASS", "BG_BROW", "BG_PURPLE"};
  const int index = GRIVDataManager::IndexBG();
  // Guards the array: an index outside 0 to 3 is not logged, yet ChangeBg still runs.
  if (index >= 0 && index < 4)
    GRIVFirebaseManager::Instance(engine()).LogTrackingItemShop(kNames[index], "USING");
  ChangeBg();
}

void GRIVBGChange::ChangeBg() {
  // Without a renderer found in Awake there is nothing to draw on.
  if (!_spr) return;
  switch (static_cast<BG_TANK>(GRIVDataManager::IndexBG())) {
    case BG_TANK::BG_DEFAULT:
      _spr->SetSprite(_bgBlack);
      break;
    case BG_TANK::BG_GRASS:
      _spr->SetSprite(_bgGrass);
      break;
    case BG_TANK::BG_BROW:
      _spr->SetSprite(_bgBrow);
      break;
    case BG_TANK::BG_PURPLE:
      _spr->SetSprite(_bgPurple);
      break;
    default:
      // An unknown theme keeps the picture the scene set.
      break;
  }
}

}  // namespace orv
