#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Vector.h"

namespace orv::mapgen {

// A rectangle of cells, both ends included, in the coordinates of the map record layers (x to the right, y up).
struct CellRect {
  int xMin = 0;
  int yMin = 0;
  int xMax = -1;
  int yMax = -1;

  constexpr bool Contains(int x, int y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  constexpr bool Overlaps(const CellRect& other) const {
    return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
  }
  // The brick cells of a rectangle of coarse cells: a coarse cell holds 2 × 2 brick cells.
  constexpr CellRect Bricks() const { return {2 * xMin, 2 * yMin, 2 * xMax + 1, 2 * yMax + 1}; }
  constexpr bool operator==(const CellRect&) const = default;
};

// A world point of the battle scene in hundredths of a unit, so that the cell arithmetic is exact.
struct WorldPoint {
  int x = 0;
  int y = 0;
};

// The stage grid sits at world (0.3, 0.6) with coarse cells of 0.3: coarse cell (x, y) spans world
// [0.3 + 0.3x, 0.6 + 0.3x] × [0.6 + 0.3y, 0.9 + 0.3y].
namespace stage_grid {
constexpr int kOriginX = 30;
constexpr int kOriginY = 60;
constexpr int kCell = 30;
constexpr int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace stage_grid

// The coarse cells under a tank (0.6 × 0.6) centred on a world point.
constexpr CellRect TankFootprint(WorldPoint centre) {
  const int x = stage_grid::FloorDiv(centre.x - 30 - stage_grid::kOriginX, stage_grid::kCell);
  const int y = stage_grid::FloorDiv(centre.y - 30 - stage_grid::kOriginY, stage_grid::kCell);
  return {x, y, x + 1, y + 1};
}

// The places of the battlefield that the map rules protect, in coarse cells, derived from where the battle
// scene puts its tanks.
class FieldGeometry {
 public:
  static constexpr CellRect kField{-13, -12, 12, 13};
  static constexpr CellRect kHeadquarters{-1, -12, 0, -11};
  // The headquarters block with the ring of coarse cells around it that the layer "Brick + Eagle" fills.
  static constexpr CellRect kHeadquartersWall{-2, -12, 1, -10};

  // The battle scene's spawn points (the centre one is listed twice there), the player's start and the
  // helper tank's start.
  static constexpr std::array<WorldPoint, 3> kSpawnPoints{{{-330, 420}, {30, 420}, {390, 420}}};
  static constexpr WorldPoint kPlayerStartPoint{-90, -270};
  static constexpr WorldPoint kHelperStartPoint{150, -270};
  static constexpr CellRect kPlayerStart = TankFootprint(kPlayerStartPoint);
  static constexpr CellRect kHelperStart = TankFootprint(kHelperStartPoint);

  // A spawn point's tank and everything above it up to the top edge stays clear: the flash and the arriving
  // tank must never overlap terrain.
  static constexpr CellRect SpawnArea(int spawn) {
    CellRect area = TankFootprint(kSpawnPoints[static_cast<std::size_t>(spawn)]);
    area.yMax = kField.yMax;
    return area;
  }

  // The world centre of a rectangle of coarse cells (a fortress stands on the centre of its block).
  static Vec2 WorldCentre(const CellRect& cells);
  // The block (2 × 2 coarse cells of the 13 × 13 block grid) whose world centre this is, if any.
  static bool BlockAt(Vec2 centre, CellRect& block);
  // A fortress keeps two blocks between itself and the spawns, the starts and the headquarters.
  static bool FarFromProtectedPlaces(const CellRect& block);
};

}  // namespace orv::mapgen
