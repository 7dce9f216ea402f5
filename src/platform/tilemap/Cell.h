#pragma once

namespace orv {

// A cell of a tile grid: whole-number coordinates, x to the right and y upwards.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Cell&) const = default;
};

// A rectangle of cells, both ends included; empty when a maximum is below its minimum.
struct CellBounds {
  int xMin = 0;
  int yMin = 0;
  int xMax = -1;
  int yMax = -1;

  constexpr int width() const { return xMax >= xMin ? xMax - xMin + 1 : 0; }
  constexpr int height() const { return yMax >= yMin ? yMax - yMin + 1 : 0; }
  constexpr bool empty() const { return width() == 0 || height() == 0; }
  constexpr bool Contains(Cell c) const { return c.x >= xMin && c.x <= xMax && c.y >= yMin && c.y <= yMax; }
  // The smallest bounds that hold these and the cell.
  constexpr CellBounds Including(Cell c) const {
    if (empty()) return {c.x, c.y, c.x, c.y};
    return {c.x < xMin ? c.x : xMin, c.y < yMin ? c.y : yMin, c.x > xMax ? c.x : xMax,
            c.y > yMax ? c.y : yMax};
  }
  constexpr bool operator==(const CellBounds&) const = default;
};

}  // namespace orv
