/*
 * Removes a strip from a steel block when a strong enough player bullet enters one of its cells.
 * Tag and damage are tested first, then a copy of the block's four values is marked by TileStrips
 * and given to RefreshTileSteel.
 */
#include "battlefield/GRIVTriggerSteel.h"

#include "battlefield/BulletTags.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVSteel.h"
#include "battlefield/TileStrips.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBullet.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace orv {

void GRIVTriggerSteel::OnTriggerEnter2D(Collider2D& other) {
  GameObject& bullet = other.gameObject();
  // Only the player's own bullets break steel: helper and enemy bullets never do.
  const bool playerBullet = bullet.CompareTag(BulletTags::kPlayer) ||
                            (bullet.CompareTag(BulletTags::kLaser) && gameObject().activeInHierarchy());
  // A bullet object without GRIVBullet has no damage to compare and is ignored. Damage of exactly
  // 2 is enough.
  const auto* data = bullet.GetComponent<GRIVBullet>();
  if (!playerBullet || !data || data->DameBullet() < kDamageBreaksSteel) return;
  const auto* steel = GetComponent<GRIVSteel>();
  GRIVExplosion* explosion = GRIVGetComponent::Instance(engine()).Explosion();
  if (!steel || !explosion || explosion->ListValueSteel().empty()) return;
  const int block = steel->IndexSteel();
  destroyedSteel = explosion->ListValueSteel()[block];
  const Vec2 offset = bullet.transform().position().xy() - explosion->ListPositionArraySteel()[block];
  const std::optional<TankDirection> flight = DirectionOfFacing(bullet.transform().eulerZ());
  // An angle that gives no direction, or a hit that marks nothing, ends here without a refresh.
  if (!flight || !TileStrips::MarkHit(destroyedSteel, *flight, offset)) return;
  explosion->RefreshTileSteel(destroyedSteel, block);
}

}  // namespace orv
