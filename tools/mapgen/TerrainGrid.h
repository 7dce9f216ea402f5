#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/MapLayers.h"
#include "battlefield/TankReach.h"

namespace orv::mapgen {

enum class Terrain : std::uint8_t { Empty, Brick, Steel, Water, Forest, Snow };

// A map being made, as a designer sees it: coarse cells (col, row) counted from the top-left corner, 26 × 26,
// each empty or holding steel, water, forest or snow; bricks at their own resolution of 52 × 52 brick cells
// (brick cell (2col, 2row) … (2col+1, 2row+1) lie in coarse cell (col, row)). A coarse cell holds either a
// coarse terrain or bricks, never both: setting one clears the other. The headquarters ring is not part of
// the grid; ToRecord adds it.
class TerrainGrid {
 public:
  static constexpr int kCoarse = 26;
  static constexpr int kBricks = 52;

  static constexpr bool InCoarse(int col, int row) {
    return col >= 0 && row >= 0 && col < kCoarse && row < kCoarse;
  }
  // Record coordinates of a coarse cell.
  static constexpr int XOf(int col) { return col - 13; }
  static constexpr int YOf(int row) { return 13 - row; }
  static constexpr int ColOf(int x) { return x + 13; }
  static constexpr int RowOf(int y) { return 13 - y; }

  // The terrain of a coarse cell: its coarse terrain, else Brick when any of its brick cells holds a brick.
  Terrain At(int col, int row) const;
  bool HasBrick(int brickCol, int brickRow) const;
  // Whole coarse cell: Empty and Brick fill or clear all four brick cells.
  void Set(int col, int row, Terrain terrain);
  void SetBrick(int brickCol, int brickRow, bool brick);

  // Steel and water stop tanks.
  TankReach::CellMask Blocked() const;
  int Count(Terrain terrain) const;

  // The six layers of this grid, with the headquarters ring in "Brick + Eagle" in the checker of the first
  // two brick looks that the shovel also rebuilds.
  MapLayers ToLayers() const;
  // Its record, without fortresses.
  GRIVClassicProperties ToRecord() const;

  bool operator==(const TerrainGrid&) const = default;

 private:
  static constexpr std::size_t CoarseIndex(int col, int row) {
    return static_cast<std::size_t>(row * kCoarse + col);
  }
  static constexpr std::size_t BrickIndex(int col, int row) {
    return static_cast<std::size_t>(row * kBricks + col);
  }

  std::array<Terrain, kCoarse * kCoarse> coarse_{};
  std::bitset<kBricks * kBricks> bricks_;
};

}  // namespace orv::mapgen
