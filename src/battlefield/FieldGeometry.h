#pragma once

#include <array>
#include <cstddef>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/TILE_DATA.h"
#include "platform/core/Vector.h"

namespace orv {

// A rectangle of cells, both ends included, in the coordinates of the map record layers (x to the right, y
// up).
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

// The coarse cells under a tank (0.6 × 0.6) centred on a world point of the battle scene, whose stage grid
// has coarse cells of 0.3 from its origin: cell x spans world [origin.x + 0.3x, origin.x + 0.3(x + 1)].
constexpr CellRect TankFootprint(Vec2 centre) {
  constexpr auto floorOf = [](float v) {
    const int i = static_cast<int>(v);
    return static_cast<float>(i) > v ? i - 1 : i;
  };
  const float cell = BattlefieldPlacement::kCoarseCell;
  // A little over a thousandth of a cell absorbs the rounding of the decimal positions.
  const int x = floorOf((centre.x - cell - BattlefieldPlacement::kGridOrigin.x) / cell + 0.001f);
  const int y = floorOf((centre.y - cell - BattlefieldPlacement::kGridOrigin.y) / cell + 0.001f);
  return {x, y, x + 1, y + 1};
}

// The places of the battlefield that the map rules protect, in coarse cells, derived from where the battle
// scene puts its tanks (BattlefieldPlacement).
class FieldGeometry {
 public:
  static constexpr CellRect kField{-13, -12, 12, 13};
  static constexpr CellRect kHeadquarters{-1, -12, 0, -11};
  // The headquarters block with the ring of coarse cells around it that the layer "Brick + Eagle" fills.
  static constexpr CellRect kHeadquartersWall{-2, -12, 1, -10};

  static constexpr int kSpawnCount = static_cast<int>(BattlefieldPlacement::kSpawnPoints.size());
  // Where the tank of spawn point i (0 … 3; the centre point is listed twice) stands.
  static constexpr CellRect SpawnFootprint(int spawn) {
    return TankFootprint(BattlefieldPlacement::kSpawnPoints[static_cast<std::size_t>(spawn)].xy());
  }
  // The centre point comes twice; checks of places skip the repeat.
  static constexpr bool RepeatsAnEarlierSpawn(int spawn) {
    for (int earlier = 0; earlier < spawn; ++earlier) {
      if (SpawnFootprint(earlier) == SpawnFootprint(spawn)) return true;
    }
    return false;
  }
  static constexpr CellRect kPlayerStart = TankFootprint(BattlefieldPlacement::kPlayerStart.xy());
  static constexpr CellRect kHelperStart = TankFootprint(BattlefieldPlacement::kHelperStart.xy());

  // What stays clear around a spawn point: its tank's block, everything above it up to the top edge, and the
  // row in front of it, so that the flash never overlaps terrain and an arriving tank can always move off.
  static constexpr CellRect SpawnArea(int spawn) {
    CellRect area = SpawnFootprint(spawn);
    area.yMin -= 1;
    area.yMax = kField.yMax;
    return area;
  }

  // True for the coarse cells nothing may be drawn on: the headquarters with its wall, the spawn areas and
  // both starts.
  static constexpr bool IsReserved(int x, int y) {
    if (kHeadquartersWall.Contains(x, y) || kPlayerStart.Contains(x, y) || kHelperStart.Contains(x, y))
      return true;
    for (int spawn = 0; spawn < kSpawnCount; ++spawn) {
      if (SpawnArea(spawn).Contains(x, y)) return true;
    }
    return false;
  }
  // The brick cells of the headquarters' wall (the ring around its block) and the look each one has: a
  // checker of the first two brick looks.
  static constexpr bool InHeadquartersRing(int x, int y) {
    return kHeadquartersWall.Bricks().Contains(x, y) && !kHeadquarters.Bricks().Contains(x, y);
  }
  static constexpr int HeadquartersRingTile(int x, int y) {
    return static_cast<int>((x + y) % 2 == 0 ? TILE_DATA::BRICK_01 : TILE_DATA::BRICK_02);
  }

  // The world centre of a rectangle of coarse cells (a fortress stands on the centre of its block).
  static Vec2 WorldCentre(const CellRect& cells);
  // The block (2 × 2 coarse cells of the 13 × 13 block grid) whose world centre this is, if any.
  static bool BlockAt(Vec2 centre, CellRect& block);
  // A fortress keeps two blocks between itself and the spawns, the starts and the headquarters.
  static bool FarFromProtectedPlaces(const CellRect& block);
};

}  // namespace orv
