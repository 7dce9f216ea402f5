/*
 * Paints terrain onto a grid in strokes, each doubled to the mirrored column and skipping the
 * reserved cells that the constructor marks once. Fill and Lay pass their own way of painting a
 * cell to Stroke, which keeps a copy of the grid and, for steel and water, asks TankReach whether
 * the field can still be reached; if not, the copy comes back and the caller gets false. Bricks
 * writes at the finer brick resolution and skips that test.
 */
#include "MapSketch.h"

#include "battlefield/FieldGeometry.h"

namespace orv::mapgen {
namespace {

constexpr int kSide = TerrainGrid::kCoarse;

constexpr std::size_t IndexOf(int col, int row) {
  return static_cast<std::size_t>(row * kSide + col);
}

bool Blocks(Terrain terrain) {
  return terrain == Terrain::Steel || terrain == Terrain::Water;
}

// A blocking stroke may leave a few cells that no tank can get to (a niche of one cell between a wall and the
// field's edge); it takes them in. Larger pockets mean the stroke shuts an area off, and it is refused.
constexpr std::size_t kMaxAbsorbedCells = 6;

}  // namespace

Shape& Shape::Add(const Box& box) {
  for (int row = box.row; row < box.row + box.height; ++row) {
    for (int col = box.col; col < box.col + box.width; ++col) Add(col, row);
  }
  return *this;
}

Shape& Shape::Add(int col, int row) {
  if (TerrainGrid::InCoarse(col, row)) cells_.set(IndexOf(col, row));
  return *this;
}

Shape& Shape::Remove(const Box& box) {
  for (int row = box.row; row < box.row + box.height; ++row) {
    for (int col = box.col; col < box.col + box.width; ++col) {
      if (TerrainGrid::InCoarse(col, row)) cells_.reset(IndexOf(col, row));
    }
  }
  return *this;
}

Shape Shape::Within(const Box& box) const {
  Shape inside;
  for (int row = box.row; row < box.row + box.height; ++row) {
    for (int col = box.col; col < box.col + box.width; ++col) {
      if (Contains(col, row)) inside.Add(col, row);
    }
  }
  return inside;
}

bool Shape::Contains(int col, int row) const {
  return TerrainGrid::InCoarse(col, row) && cells_[IndexOf(col, row)];
}

// The mask uses TankReach's cell numbering rather than IndexOf above, so Stroke can intersect it
// directly with the pockets.
MapSketch::MapSketch() {
  auto reserve = [&](const CellRect& cells) {
    for (int y = cells.yMin; y <= cells.yMax; ++y) {
      for (int x = cells.xMin; x <= cells.xMax; ++x) reserved_.set(TankReach::IndexOf(x, y));
    }
  };
  for (int spawn = 0; spawn < FieldGeometry::kSpawnCount; ++spawn) {
    reserve(FieldGeometry::SpawnArea(spawn));
  }
  reserve(FieldGeometry::kHeadquartersWall);
  reserve(FieldGeometry::kPlayerStart);
  reserve(FieldGeometry::kHelperStart);
}

bool MapSketch::Reserved(int col, int row) const {
  // Cells off the field count as reserved, so IsOpen turns down a box that reaches over the edge
  // before it reads the grid there.
  if (!TerrainGrid::InCoarse(col, row)) return true;
  return reserved_[TankReach::IndexOf(TerrainGrid::XOf(col), TerrainGrid::YOf(row))];
}

template <class Paint>
bool MapSketch::Stroke(const Shape& shape, Terrain terrain, Paint&& paint) {
  const TerrainGrid before = grid_;
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      if (!shape.Contains(col, row)) continue;
      // Column 0 pairs with 25 and 12 with 13. A shape that holds both halves paints a cell twice,
      // which changes nothing, as the same terrain goes on again.
      for (int c : {col, kSide - 1 - col}) {
        if (!Reserved(c, row)) paint(c, row);
      }
    }
  }
  if (!Blocks(terrain)) return true;
  const TankReach reach(grid_.Blocked());
  const TankReach::CellMask pockets = reach.Pockets();
  // A stroke can stand with up to six pocket cells, but not when one of them is reserved, since
  // the filling below writes without asking Reserved.
  bool absorbable =
      reach.AllReached() && pockets.count() <= kMaxAbsorbedCells && (pockets & reserved_).none();
  if (absorbable && pockets.any()) {
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) {
        if (pockets[TankReach::IndexOf(TerrainGrid::XOf(col), TerrainGrid::YOf(row))])
          grid_.Set(col, row, terrain);
      }
    }
    // The cells just filled are new obstacles, so reach is worked out again on the changed grid,
    // and this time no pocket is tolerated.
    absorbable = TankReach(grid_.Blocked()).AllReachedWithoutPockets();
  }
  if (!absorbable) grid_ = before;
  return absorbable;
}

bool MapSketch::Fill(const Shape& shape, Terrain terrain) {
  return Stroke(shape, terrain, [&](int col, int row) { grid_.Set(col, row, terrain); });
}

void MapSketch::Fill(const Shape& shape, Terrain terrain, Terrain fallback) {
  // A refused Fill has put the grid back, so the fallback starts from the same ground.
  if (!Fill(shape, terrain)) Fill(shape, fallback);
}

bool MapSketch::Lay(const Shape& shape, Terrain terrain) {
  return Stroke(shape, terrain, [&](int col, int row) {
    if (grid_.At(col, row) == Terrain::Empty) grid_.Set(col, row, terrain);
  });
}

void MapSketch::Bricks(const Box& bricks) {
  for (int row = bricks.row; row < bricks.row + bricks.height; ++row) {
    for (int col = bricks.col; col < bricks.col + bricks.width; ++col) {
      for (int c : {col, TerrainGrid::kBricks - 1 - col}) {
        // Halving a brick position gives its coarse cell: brick column 45, the mirror of 6, lies
        // in coarse column 22.
        if (!Reserved(c / 2, row / 2)) grid_.SetBrick(c, row, true);
      }
    }
  }
}

bool MapSketch::IsOpen(const Box& box) const {
  for (int row = box.row; row < box.row + box.height; ++row) {
    for (int col = box.col; col < box.col + box.width; ++col) {
      if (!Free(col, row) || grid_.At(col, row) != Terrain::Empty ||
          grid_.At(kSide - 1 - col, row) != Terrain::Empty) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace orv::mapgen
