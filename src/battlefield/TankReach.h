#pragma once

#include <bitset>

#include "battlefield/FieldGeometry.h"

namespace orv {

// Where a tank can drive when every brick is shot away: a tank covers 2 × 2 coarse cells and moves one coarse
// cell at a time; it can stand wherever none of its cells is blocked (steel, water, a fortress). The flood
// starts on the headquarters block, so one pass answers both "does this spawn reach the headquarters" and
// "can a tank get to this cell at all".
class TankReach {
 public:
  static constexpr int kSide = 26;
  using CellMask = std::bitset<kSide * kSide>;

  static constexpr int IndexOf(int x, int y) {
    return (x - FieldGeometry::kField.xMin) + (y - FieldGeometry::kField.yMin) * kSide;
  }

  explicit TankReach(const CellMask& blocked);

  // True when a tank with its lower-left cell at (x, y) is connected to the headquarters block.
  bool Reaches(int x, int y) const;
  bool Reaches(const CellRect& footprint) const { return Reaches(footprint.xMin, footprint.yMin); }
  // The open cells that no connected tank position covers.
  CellMask Pockets() const;
  int PocketCount() const { return static_cast<int>(Pockets().count()); }
  // True when every spawn point and both starts reach the headquarters.
  bool AllReached() const;
  // ... and no open cell is out of reach.
  bool AllReachedWithoutPockets() const { return AllReached() && Pockets().none(); }

 private:
  static constexpr int kWindows = kSide - 1;
  static constexpr int WindowIndex(int x, int y) {
    return (x - FieldGeometry::kField.xMin) + (y - FieldGeometry::kField.yMin) * kWindows;
  }

  CellMask blocked_;
  std::bitset<kWindows * kWindows> reached_;
};

}  // namespace orv
