/*
 * Keeps a map as two tables, coarse terrain and finer bricks, and turns them into a map record.
 * The setters keep the two exclusive, and the readers rely on that: a cell is looked up in the
 * coarse table first and in the bricks only when that entry is Empty. ToRecord goes through
 * ToLayers, which moves both tables from top-left grid cells to record coordinates and adds the
 * headquarters ring, and then encodes the layers. Cells outside the grid read as empty, and writes
 * to them are ignored.
 */
#include "TerrainGrid.h"

#include <map>
#include <utility>

#include "battlefield/FieldGeometry.h"
#include "battlefield/TILE_DATA.h"

namespace orv::mapgen {
namespace {

bool IsCoarseTerrain(Terrain terrain) {
  return terrain != Terrain::Empty && terrain != Terrain::Brick;
}

// One of the four brick looks for a brick cell, mixed so that walls look laid by hand; the looks share one
// running bond, so any mix continues the wall.
int BrickLook(int x, int y) {
  // The look depends on the position alone, so the same grid gives the same record each time.
  // ToLayers passes x from -26 to 25 and y from -24 to 27, which keeps both products within int;
  // an x of 30 would overflow.
  const unsigned h = static_cast<unsigned>(x * 73856093) ^ static_cast<unsigned>(y * 19349663);
  // Two bits of the hash pick the look, which needs the four brick tiles to have consecutive
  // values. Cell (0, 0) gives 0 and the first look; cell (0, 1) gives 151169 % 4 = 1 and the
  // second.
  return static_cast<int>(TILE_DATA::BRICK_01) + static_cast<int>((h >> 7) % 4);
}

// ToLayers reads this with at(), which throws for a missing key, so each coarse terrain in its
// list needs an entry here.
const std::map<Terrain, int> kTileOf = {{Terrain::Snow, static_cast<int>(TILE_DATA::SNOW)},
                                        {Terrain::Forest, static_cast<int>(TILE_DATA::FOREST)},
                                        {Terrain::Steel, static_cast<int>(TILE_DATA::STEEL)},
                                        {Terrain::Water, static_cast<int>(TILE_DATA::WATER)}};

}  // namespace

Terrain TerrainGrid::At(int col, int row) const {
  if (!InCoarse(col, row)) return Terrain::Empty;
  const Terrain coarse = coarse_[CoarseIndex(col, row)];
  if (coarse != Terrain::Empty) return coarse;
  // Coarse cell (3, 5) covers brick columns 6 and 7 in brick rows 10 and 11; one brick among the
  // four is enough.
  for (int r = 2 * row; r <= 2 * row + 1; ++r) {
    for (int c = 2 * col; c <= 2 * col + 1; ++c) {
      if (bricks_[BrickIndex(c, r)]) return Terrain::Brick;
    }
  }
  return Terrain::Empty;
}

bool TerrainGrid::HasBrick(int brickCol, int brickRow) const {
  if (brickCol < 0 || brickRow < 0 || brickCol >= kBricks || brickRow >= kBricks) return false;
  return bricks_[BrickIndex(brickCol, brickRow)];
}

void TerrainGrid::Set(int col, int row, Terrain terrain) {
  if (!InCoarse(col, row)) return;
  // Brick is stored as Empty here because the brick table holds it; a coarse terrain in turn
  // clears the four bricks in the loop below.
  coarse_[CoarseIndex(col, row)] = IsCoarseTerrain(terrain) ? terrain : Terrain::Empty;
  for (int r = 2 * row; r <= 2 * row + 1; ++r) {
    for (int c = 2 * col; c <= 2 * col + 1; ++c) bricks_[BrickIndex(c, r)] = terrain == Terrain::Brick;
  }
}

void TerrainGrid::SetBrick(int brickCol, int brickRow, bool brick) {
  if (brickCol < 0 || brickRow < 0 || brickCol >= kBricks || brickRow >= kBricks) return;
  // Only adding a brick drops the coarse terrain of its cell, for example cell (3, 5) for brick
  // (7, 10). Removing one leaves the coarse table alone.
  if (brick) coarse_[CoarseIndex(brickCol / 2, brickRow / 2)] = Terrain::Empty;
  bricks_[BrickIndex(brickCol, brickRow)] = brick;
}

TankReach::CellMask TerrainGrid::Blocked() const {
  TankReach::CellMask blocked;
  for (int row = 0; row < kCoarse; ++row) {
    for (int col = 0; col < kCoarse; ++col) {
      const Terrain t = coarse_[CoarseIndex(col, row)];
      // The mask is indexed by record coordinates, so the grid cell is converted first. Bricks,
      // forest and snow stay unmarked.
      if (t == Terrain::Steel || t == Terrain::Water) blocked.set(TankReach::IndexOf(XOf(col), YOf(row)));
    }
  }
  return blocked;
}

int TerrainGrid::Count(Terrain terrain) const {
  int count = 0;
  for (int row = 0; row < kCoarse; ++row) {
    // Counting through At puts each cell under exactly one terrain, so the counts of the six
    // terrains add up to 676.
    for (int col = 0; col < kCoarse; ++col) count += At(col, row) == terrain ? 1 : 0;
  }
  return count;
}

MapLayers TerrainGrid::ToLayers() const {
  MapLayers layers;
  const std::pair<Terrain, MapLayers::Layer> coarse[] = {{Terrain::Snow, MapLayers::Snow},
                                                         {Terrain::Forest, MapLayers::Forest},
                                                         {Terrain::Steel, MapLayers::Steel},
                                                         {Terrain::Water, MapLayers::Water}};
  for (int row = 0; row < kCoarse; ++row) {
    for (int col = 0; col < kCoarse; ++col) {
      for (const auto& [terrain, layer] : coarse) {
        if (coarse_[CoarseIndex(col, row)] == terrain)
          layers.Set(layer, XOf(col), YOf(row), kTileOf.at(terrain));
      }
    }
  }
  // Brick cell (col, row) of the grid is brick cell (col - 26, 27 - row) of the record.
  for (int row = 0; row < kBricks; ++row) {
    for (int col = 0; col < kBricks; ++col) {
      if (bricks_[BrickIndex(col, row)])
        layers.Set(MapLayers::Brick, col - 26, 27 - row, BrickLook(col - 26, 27 - row));
    }
  }
  const CellRect wall = FieldGeometry::kHeadquartersWall.Bricks();
  const CellRect block = FieldGeometry::kHeadquarters.Bricks();
  for (int y = wall.yMin; y <= wall.yMax; ++y) {
    for (int x = wall.xMin; x <= wall.xMax; ++x) {
      if (block.Contains(x, y)) continue;
      // A negative odd sum leaves -1, not 1, so the test compares with 0 to keep the checker
      // regular across the origin.
      layers.Set(MapLayers::BrickEagle, x, y,
                 static_cast<int>((x + y) % 2 == 0 ? TILE_DATA::BRICK_01 : TILE_DATA::BRICK_02));
    }
  }
  return layers;
}

GRIVClassicProperties TerrainGrid::ToRecord() const {
  GRIVClassicProperties record;
  ToLayers().EncodeInto(record);
  return record;
}

}  // namespace orv::mapgen
