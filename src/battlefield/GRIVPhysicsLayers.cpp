#include "battlefield/GRIVPhysicsLayers.h"

namespace orv {

void GRIVPhysicsLayers::Apply(PhysicsLayers& layers) {
  layers.SetName(kBrick, "Brick");
  layers.SetName(kSteel, "Steel");
  layers.SetName(kWall, "Wall");
  layers.SetName(kRiver, "River");
  layers.SetName(kBoundary, "Boundary");
  layers.SetName(kZone, "Zone");
  layers.SetName(kTankBot, "TankBot");
  layers.SetName(kTankPlayer, "TankPlayer");
  layers.SetName(kTankHelp, "TankHelp");
  layers.SetName(kEnemyForterss, "EnemyForterss");
  layers.SetName(kEalge, "Ealge");
  layers.SetName(kBullet, "Bullet");
  layers.SetName(kScanBullet, "ScanBullet");
  layers.SetName(kScanEnemy, "ScanEnemy");
  // Water stops the player's tank, unless it carries the boat.
  layers.SetCollision(kTankPlayer, kRiver, true);
  layers.SetCollision(kTankPlayerSwimming, kRiver, false);
  // Barriers hold back the helper tank only.
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    if (layer != kTankHelp) layers.SetCollision(kZone, layer, false);
  }
  // Bullets fly over water and through barriers; nothing else of the battle is on the default layer, where
  // the snow cells lie.
  layers.SetCollision(kBullet, kRiver, false);
  layers.SetCollision(kBullet, 0, false);
  // The sensors meet only what they look for: bullets, and for the helper's also enemy tanks.
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    layers.SetCollision(kScanBullet, layer, layer == kBullet);
    layers.SetCollision(kScanEnemy, layer, layer == kBullet || layer == kTankBot);
  }
}

}  // namespace orv
