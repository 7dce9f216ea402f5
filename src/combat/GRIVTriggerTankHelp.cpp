/*
 * Destroys the helper tank on an enemy bullet's touch: clears the stored helper flag, refreshes
 * the item buttons, shows the explosion and hides the tank.
 */
#include "combat/GRIVTriggerTankHelp.h"

#include "audio/GRIVSoundManager.h"
#include "battlefield/BulletTags.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVTriggerTankHelp::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(BulletTags::kBot) || !gameObject().activeInHierarchy()) return;
  // This sits on a child, so the tank to hide is the parent.
  GameObject* helper = gameObject().parent();
  if (!helper) return;
  // Cleared before the buttons update, so they can already find the helper gone.
  GRIVDataManager::SetIsTankHelper(false);
  if (GRIVUsedItem* buttons = GRIVUsedItem::OnItemManager(engine())) buttons->UpdateButtonHelper();
  if (GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager()) {
    bullets->ShowEffectTank(helper->transform().position());
  }
  // Hiding the parent also makes this child inactive in the hierarchy, so later bullets fail the
  // first check.
  helper->SetActive(false);
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::EFFECT_TANK_NORMAL);
}

}  // namespace orv
