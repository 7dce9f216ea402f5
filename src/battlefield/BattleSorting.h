#pragma once

namespace orv {

// Drawing order of the battle's world pictures: forest hides the tanks beneath it.
struct BattleSorting {
  static constexpr int kBackground = -100;
  static constexpr int kField = -10;
  static constexpr int kSnow = 0;
  static constexpr int kWater = 1;
  static constexpr int kBrick = 2;
  static constexpr int kSteel = 2;
  static constexpr int kWall = 2;
  static constexpr int kEagle = 3;
  static constexpr int kTank = 5;
  static constexpr int kTankCover = 6;  // boat and shield
  static constexpr int kBullet = 7;
  static constexpr int kForest = 10;
  static constexpr int kPickUp = 11;  // power-ups and coins show above the forest
  static constexpr int kEffect = 12;
};

}  // namespace orv
