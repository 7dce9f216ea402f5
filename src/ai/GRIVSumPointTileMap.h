#pragma once

#include <array>
#include <utility>
#include <vector>

#include "ai/GRIVEnumDirection.h"
#include "platform/core/Vector.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class Tilemap;

// The lane snap: when a tank turns, it is put on the centre of the two-by-two group of grid cells it covers
// most. Points sampled along the tank's two long edges are counted per cell; four cells are chosen, whose
// diagonals (GRIVIntersectionOfLines) cross at the group's centre.
class GRIVSumPointTileMap {
 public:
  // Four cell centres in world units, in the order right-top, left-top, right-bottom, left-bottom (UP_BOTTOM)
  // or right-top, right-bottom, left-top, left-bottom (LEFT_RIGHT); entries not filled are (0, 0), all of
  // them for UNKNOWN. Main thread only: the working state is class-level.
  static std::array<Vec2, 4> CalcultorPoint(const Tilemap& grid, Vec2 position, GRIVEnumDirection direction);
  // Where a tank at `position` stands once snapped onto its lane: the crossing of the four cells' diagonals,
  // kept inside the field. A tank pressed into the outer wall (pushed there by another) would otherwise snap
  // onto the line between the wall's cells and the field's, half inside the wall, and be pushed out of the
  // field by its colliders.
  static Vec2 LanePosition(const Tilemap& grid, Vec2 position, GRIVEnumDirection direction);

 private:
  static std::array<Vec2, 4> _FourCells(Vec2 position, GRIVEnumDirection direction);
  static std::array<Vec2, 4> _TwoBestLines(GRIVEnumDirection direction);

  // Cell centre -> samples in it, in order of first hit; the cells' indices in the same order.
  static inline std::vector<std::pair<Vec2, int>> _dictGirdTile;
  static inline std::vector<Cell> _posGird;
};

}  // namespace orv
