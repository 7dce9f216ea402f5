/*
 * Supplies the steps that both bullet handlers build on: a strike on a brick or the headquarters
 * ends in _StopBullet, which goes through the bullet manager when there is one.
 */
#include "combat/GRIVTriggerBulletBase.h"

#include "battlefield/GRIVBrick.h"
#include "battlefield/GRIVEagle.h"
#include "battlefield/GRIVTriggerBrick.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/GameObject.h"

namespace orv {

GRIVBullet* GRIVTriggerBulletBase::bullet() {
  // Looked up on first use and then kept; a failed lookup is tried again on the next call.
  if (!_bullet) _bullet = GetComponent<GRIVBullet>();
  return _bullet.get();
}

bool GRIVTriggerBulletBase::_StrikeBrick(GameObject& touched) {
  if (!touched.CompareTag("Brick")) return false;
  const auto* brick = touched.GetComponent<GRIVBrick>();
  // After a piece of block 7 stops the bullet, another piece of block 7 returns false here and is
  // left intact.
  if (!brick || brick->IndexBrick() == _indext) return false;
  _indext = brick->IndexBrick();
  if (auto* piece = touched.GetComponent<GRIVTriggerBrick>()) piece->_isDestroy = true;
  _StopBullet(transform().position());
  return true;
}

void GRIVTriggerBulletBase::_StrikeEagle(GameObject& eagle, Vec3 effectAt) {
  _StopBullet(effectAt);
  if (auto* picture = eagle.GetComponentInChildren<GRIVEagle>(true))
    picture->EnumEagle(GRIVEagle::EAGLE::DIE);
  if (auto* match = GRIVGetComponent::Instance(engine()).GamePlayManager()) match->GameOver();
}

void GRIVTriggerBulletBase::_StopBullet(Vec3 effectAt) {
  if (GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager()) {
    bullets->StopBullet(gameObject(), effectAt);
  } else {
    // With no manager to take the bullet back, hiding it is what ends its flight.
    gameObject().SetActive(false);
  }
}

}  // namespace orv
