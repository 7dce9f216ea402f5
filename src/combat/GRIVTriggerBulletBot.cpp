/*
 * Sorts the contacts of an enemy bullet by tag, bricks first, and stops the bullet through the
 * base class. The player's tank is also destroyed, and the headquarters ends the match.
 */
#include "combat/GRIVTriggerBulletBot.h"

#include "battlefield/BulletTags.h"
#include "combat/GRIVPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace orv {

void GRIVTriggerBulletBot::OnTriggerEnter2D(Collider2D& other) {
  GameObject& touched = other.gameObject();
  if (_StrikeBrick(touched)) return;
  const bool active = _BulletActive();
  const Vec3 here = transform().position();
  if ((touched.CompareTag("Wall") || touched.CompareTag("Steel")) && touched.activeInHierarchy()) {
    _StopBullet(here);
  } else if (touched.CompareTag("TankHelp") && active) {
    if (_isBullet) return;
    // Set around the stop, so a contact reported from within it returns at the check above.
    _isBullet = true;
    _StopBullet(here);
    _isBullet = false;
  } else if ((touched.CompareTag("TankPlayer") || touched.CompareTag("TankSwimming")) && active) {
    if (_isBullet) return;
    _isBullet = true;
    _StopBullet(here);
    // A touched object without a GRIVPlayer still stops the bullet but is not destroyed.
    if (auto* player = touched.GetComponent<GRIVPlayer>()) player->Destroy();
    _isBullet = false;
  } else if (touched.CompareTag("Eagle")) {
    _StrikeEagle(touched, here);
  } else if (BulletTags::IsPlayerSide(touched.tag())) {
    _StopBullet(here);
  }
}

}  // namespace orv
