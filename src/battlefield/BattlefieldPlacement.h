#pragma once

#include <algorithm>
#include <array>

#include "platform/core/Vector.h"

namespace orv {

// Where the battlefield sits in the world of the battle scene. The stage's grid is at scale 1 with its origin
// at (0.3, 0.6): coarse cell (x, y) is centred at (0.45 + 0.3x, 0.75 + 0.3y), brick cells are a quarter of
// that. The 13 × 13 blocks of 0.6 span x -3.6 to 4.2 and y -3.0 to 4.8; block (row r from the top, column c
// from the left) is centred at (-3.3 + 0.6c, 4.5 - 0.6r). Every world position of the battle comes from here.
struct BattlefieldPlacement {
  static constexpr Vec2 kGridOrigin{0.3f, 0.6f};
  static constexpr float kCoarseCell = 0.3f;
  static constexpr float kBrickCell = 0.15f;
  static constexpr float kBlock = 0.6f;
  static constexpr int kBlocks = 13;
  static constexpr float kLeft = -3.6f;
  static constexpr float kRight = 4.2f;
  static constexpr float kBottom = -3.0f;
  static constexpr float kTop = 4.8f;
  static constexpr Vec2 kCentre{0.3f, 0.9f};

  static constexpr Vec2 kHeadquarters{0.3f, -2.7f};
  static constexpr Vec3 kPlayerStart{-0.9f, -2.7f, 0};
  static constexpr Vec3 kHelperStart{1.5f, -2.7f, 0};
  // Left, centre, centre again, right.
  // The top row's blocks at columns 0, 6 and 12.
  static constexpr std::array<Vec3, 4> kSpawnPoints{
      {{-3.3f, 4.5f, 0}, {0.3f, 4.5f, 0}, {0.3f, 4.5f, 0}, {3.9f, 4.5f, 0}}};

  // The nearest place inside the field for the centre of a tank (one block wide).
  static constexpr Vec2 ClampTankCentre(Vec2 at) {
    return {std::clamp(at.x, kLeft + kBlock / 2, kRight - kBlock / 2),
            std::clamp(at.y, kBottom + kBlock / 2, kTop - kBlock / 2)};
  }

  // Centre of block (row from the top, column from the left).
  static constexpr Vec2 BlockCentre(int row, int column) {
    return {-3.3f + kBlock * static_cast<float>(column), 4.5f - kBlock * static_cast<float>(row)};
  }
};

}  // namespace orv
