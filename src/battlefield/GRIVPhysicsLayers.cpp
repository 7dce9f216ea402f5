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
  // Water stops the player's tank, unless it carries the boat.
  layers.SetCollision(kTankPlayer, kRiver, true);
  layers.SetCollision(kTankPlayerSwimming, kRiver, false);
}

}  // namespace orv
