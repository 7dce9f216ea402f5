/*
 * Turns a bullet entering a brick piece into damage to the block the piece belongs to. The handler
 * copies the block's current values from GRIVExplosion, lets TileStrips mark the hit from the
 * flight direction and the bullet's offset, and passes the copy to RefreshTileBrick only if
 * something was marked.
 */
#include "battlefield/GRIVTriggerBrick.h"

#include "battlefield/BulletTags.h"
#include "battlefield/GRIVBrick.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/TileStrips.h"
#include "combat/FacingAngle.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace orv {

void GRIVTriggerBrick::OnTriggerEnter2D(Collider2D& other) {
  GameObject& bullet = other.gameObject();
  if (!_isDestroy || !gameObject().activeInHierarchy() || !BulletTags::IsBullet(bullet.tag())) return;
  const auto* brick = GetComponent<GRIVBrick>();
  GRIVExplosion* explosion = GRIVGetComponent::Instance(engine()).Explosion();
  if (!brick || !explosion || explosion->ListValueBrick().empty()) return;
  const int block = brick->IndexBrick();
  // A piece without a parent counts as headquarters brick. The same flag goes to RefreshTileBrick
  // below, so lookup and refresh agree on the kind.
  const bool ordinary = gameObject().parent() && GRIVExplosion::GetValSTETileMapBrick(*gameObject().parent());
  destroyedBrick = ordinary ? explosion->ListValueBrick()[block] : explosion->ListValueBrickEagle()[block];
  const Vec2 offset = bullet.transform().position().xy() - explosion->ListPositionArrayBrick()[block];
  const std::optional<TankDirection> flight = DirectionOfFacing(bullet.transform().eulerZ());
  if (!flight || !TileStrips::MarkHit(destroyedBrick, *flight, offset)) return;
  explosion->RefreshTileBrick(destroyedBrick, block, ordinary);
}

}  // namespace orv
