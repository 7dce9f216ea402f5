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
  // Water stops the player's tank, unless it carries the boat.
  layers.SetCollision(kTankPlayer, kRiver, true);
  layers.SetCollision(kTankPlayerSwimming, kRiver, false);
  // Barriers hold back the helper tank only.
  for (int layer = 0; layer < PhysicsLayers::kCount; ++layer) {
    if (layer != kTankHelp) layers.SetCollision(kZone, layer, false);
  }
  // Bullets fly over water and through barriers; nothing else of the battle is on the default layer, where the
  // snow cells lie.
  layers.SetCollision(kBullet, kRiver, false);
  layers.SetCollision(kBullet, 0, false);
}

}  // namespace orv
