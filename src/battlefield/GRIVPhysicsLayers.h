#pragma once

#include "platform/physics/PhysicsLayers.h"

namespace orv {

// The game's physics layers: their numbers, names and the collision rules between them. The one table of the
// project; Apply writes it into a world's layers.
class GRIVPhysicsLayers {
 public:
  static constexpr int kBrick = 8;
  static constexpr int kSteel = 9;
  static constexpr int kWall = 10;
  static constexpr int kRiver = 11;  // water cells
  static constexpr int kBoundary = 12;
  static constexpr int kZone = 13;  // barriers only the helper tank respects
  static constexpr int kTankBot = 14;
  static constexpr int kTankPlayer = 15;  // the player's tank without the boat
  static constexpr int kTankHelp = 16;
  static constexpr int kEnemyForterss = 17;
  static constexpr int kTankPlayerSwimming = 18;  // the player's tank while it carries the boat
  static constexpr int kEalge = 19;               // the headquarters, spelled so
  static constexpr int kBullet = 20;              // every bullet in flight
  static constexpr int kScanBullet = 21;          // an enemy's sensor of bullets coming at it
  static constexpr int kScanEnemy = 22;           // the helper tank's sensor of enemies and their bullets

  static void Apply(PhysicsLayers& layers);
};

}  // namespace orv
