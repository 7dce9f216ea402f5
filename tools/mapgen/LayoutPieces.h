#pragma once

#include <cstdlib>

#include "MapRandom.h"
#include "MapSketch.h"
#include "MapStyle.h"

namespace orv::mapgen::layout {

// The design area of the layouts: below the spawns' band and above the headquarters' approach.
constexpr int kTop = 3;
constexpr int kBottom = 21;
// The first of the two centre columns (the centre spawn's and the headquarters' column of blocks).
constexpr int kCentre = 12;

// A wall stroke in the style's wall terrain, brick where that cannot stand.
void Wall(MapSketch& s, MapRandom& r, const MapStyle& st, const Shape& shape);
// An accent in the style's accent terrain, brick where that cannot stand.
void Accent(MapSketch& s, MapRandom& r, const MapStyle& st, const Shape& shape);
// Contents of a closed area by kind (0 … 4): nothing, a canopy, a hard core, a snow floor, a pond.
void Furnish(MapSketch& s, MapRandom& r, const MapStyle& st, const Box& inside, int kind);

// Distances at doubled coordinates from a centre between cells, for shapes drawn around a point.
struct Around {
  int dx2;
  int dy2;
};
inline Around From(int col, int row, int centreCol2, int centreRow2) {
  return {std::abs(2 * col + 1 - centreCol2), std::abs(2 * row + 1 - centreRow2)};
}

// Passes every campaign map gets after its layout family, each in one of a few variants:
// the band between the spawns at the top,
void DrawTopBand(MapSketch& s, MapRandom& r, const MapStyle& st);
// the defences around the headquarters and the two starts,
void DrawBase(MapSketch& s, MapRandom& r, const MapStyle& st);
// and one small motif in the middle of every wide empty area, so no part of the field lies bare.
void FillOpenGround(MapSketch& s, MapRandom& r, const MapStyle& st);

}  // namespace orv::mapgen::layout
