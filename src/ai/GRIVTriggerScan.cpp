/*
 * Turns a bullet entering the trigger into an immediate RandomDirection call on the parent tank's
 * brain, subject to a random draw.
 */
#include "ai/GRIVTriggerScan.h"

#include "ai/GRIVTankAI.h"
#include "battlefield/BulletTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"

namespace orv {

void GRIVTriggerScan::OnTriggerEnter2D(Collider2D& other) {
  if (gameObject().destroyPending()) return;
  const GameObject& bullet = other.gameObject();
  if (!bullet.CompareTag(BulletTags::kPlayer) && !bullet.CompareTag(BulletTags::kHelp)) return;
  // An even draw from 0 to 100: 51 chances in 101.
  if (Random::Range(0, 101) % 2 != 0 || stateScan != ScanBulletPlayer::ScanFail) return;
  stateScan = ScanBulletPlayer::ScanComplete;
  GameObject* tank = gameObject().parent();
  if (auto* brain = tank ? tank->GetComponent<GRIVTankAI>() : nullptr) brain->RandomDirection();
  // Reset within the same call, so ScanComplete holds only while the brain is deciding.
  stateScan = ScanBulletPlayer::ScanFail;
}

}  // namespace orv
