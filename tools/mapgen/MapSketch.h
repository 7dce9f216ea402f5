#pragma once

#include <bitset>

#include "TerrainGrid.h"

namespace orv::mapgen {

// A rectangle of coarse cells counted from the top-left corner.
struct Box {
  int col = 0;
  int row = 0;
  int width = 0;
  int height = 0;
};

// A set of coarse cells that one stroke paints.
class Shape {
 public:
  Shape() = default;
  Shape(const Box& box) { Add(box); }  // NOLINT: a box is a shape

  Shape& Add(const Box& box);
  Shape& Add(int col, int row);
  Shape& Add(const Shape& other) {
    cells_ |= other.cells_;
    return *this;
  }
  Shape& Remove(const Box& box);
  bool Contains(int col, int row) const;
  // The cells of this shape inside a box.
  Shape Within(const Box& box) const;
  bool Empty() const { return cells_.none(); }
  int Count() const { return static_cast<int>(cells_.count()); }

 private:
  std::bitset<TerrainGrid::kCoarse * TerrainGrid::kCoarse> cells_;
};

// The pen that draws a campaign map: every stroke is drawn mirrored about the centre column, so maps are
// symmetric left to right; strokes never touch the places that must stay clear (spawns, starts, the
// headquarters and its ring); and a stroke of steel or water that would cut a spawn off, or close a pocket,
// is taken back, so every finished sketch keeps the reach rules by construction.
class MapSketch {
 public:
  MapSketch();

  const TerrainGrid& Grid() const { return grid_; }
  bool Reserved(int col, int row) const;

  // Paints a shape (and its mirror image). Steel or water that would break the reach rules is not drawn; the
  // result says whether the stroke stands.
  bool Fill(const Shape& shape, Terrain terrain);
  // Fill, falling back to `fallback` where `terrain` cannot stand.
  void Fill(const Shape& shape, Terrain terrain, Terrain fallback);
  // Lays a terrain only on the empty cells of a shape (forest canopies, snow fields, ponds).
  bool Lay(const Shape& shape, Terrain terrain);
  void Clear(const Shape& shape) { Fill(shape, Terrain::Empty); }
  // Bricks at brick resolution: a box of brick cells (col, row, width, height in brick cells).
  void Bricks(const Box& bricks);

  // True when every cell of the box (and of its mirror image) is empty and free to draw on.
  bool IsOpen(const Box& box) const;
  // True when the cell and its mirror image may be drawn on.
  bool Free(int col, int row) const {
    return !Reserved(col, row) && !Reserved(TerrainGrid::kCoarse - 1 - col, row);
  }

 private:
  template <class Paint>
  bool Stroke(const Shape& shape, Terrain terrain, Paint&& paint);

  TerrainGrid grid_;
  TankReach::CellMask reserved_;
};

}  // namespace orv::mapgen
