#include "LayoutPieces.h"

namespace orv::mapgen::layout {
namespace {

// Cells of a piece too small to be studded with steel (two blocks).
constexpr int kSmallPiece = 8;

}  // namespace

void Wall(MapSketch& s, MapRandom& r, const MapStyle& st, const Shape& shape) {
  const Terrain terrain = st.Wall(r);
  if (s.Fill(shape, terrain)) return;
  // A long steel wall that would shut a way off becomes brick studded with steel, block by block in turn,
  // each block only where it leaves the ways open; a small piece stays brick whole, so it reads as one thing.
  s.Fill(shape, Terrain::Brick);
  if (shape.Count() <= kSmallPiece) return;
  int k = 0;
  for (int row = 0; row < TerrainGrid::kCoarse; row += 2) {
    for (int col = 0; col <= kCentre; col += 2) {
      const Shape block = shape.Within(Box{col, row, 2, 2});
      if (!block.Empty() && k++ % 2 == 0) s.Fill(block, terrain);
    }
  }
}

void Accent(MapSketch& s, MapRandom& r, const MapStyle& st, const Shape& shape) {
  s.Fill(shape, st.Core(r), Terrain::Brick);
}

void Furnish(MapSketch& s, MapRandom& r, const MapStyle& st, const Box& inside, int kind) {
  if (inside.width < 2 || inside.height < 2) return;
  const Box core{inside.col + (inside.width - 2) / 2, inside.row + (inside.height - 2) / 2, 2, 2};
  switch (kind) {
    case 1:
      s.Lay(inside, Terrain::Forest);
      break;
    case 2:
      Accent(s, r, st, core);
      break;
    case 3:
      s.Lay(inside, st.HasSnow() ? Terrain::Snow : Terrain::Forest);
      break;
    case 4:
      s.Fill(core, st.Hazard(r, Terrain::Forest), Terrain::Forest);
      break;
    default:
      break;
  }
}

void DrawTopBand(MapSketch& s, MapRandom& r, const MapStyle& st) {
  switch (r.Below(5)) {
    case 1:
      s.Lay(Box{4, 1, 2, 2}, Terrain::Brick);
      s.Lay(Box{8, 1, 2, 2}, st.Core(r));
      break;
    case 2:
      s.Bricks(Box{2 * 3, 2 * 2 + 1, 2 * 8, 1});
      break;
    case 3:
      s.Lay(Box{4, 0, 6, 2}, Terrain::Forest);
      break;
    case 4:
      for (int c = 3; c <= 10; c += 2) s.Lay(Box{c, 1, 1, 1}, Terrain::Brick);
      break;
    default:
      break;
  }
}

void DrawBase(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const Terrain hard = st.Core(r);
  // Later stages hide the approach under a canopy.
  if (r.Chance(st.Difficulty() / 2)) s.Lay(Box{9, 19, 4, 2}, Terrain::Forest);
  switch (r.Below(6)) {
    case 1:
      // Blocks over both starts and a post before the ring.
      s.Lay(Box{8, 20, 2, 2}, Terrain::Brick);
      s.Lay(Box{10, 18, 2, 1}, hard);
      break;
    case 2:
      // A shield across the approach to the ring, hard at its ends.
      s.Lay(Box{10, 19, 3, 1}, Terrain::Brick);
      s.Lay(Box{9, 19, 1, 1}, hard);
      break;
    case 3:
      // Flank walls beside the starts, with a door.
      s.Lay(Box{6, 19, 1, 3}, Terrain::Brick);
      s.Lay(Box{6, 24, 1, 2}, Terrain::Brick);
      s.Lay(Box{6, 19, 1, 1}, hard);
      break;
    case 4:
      // Corner bastions.
      s.Lay(Box{4, 21, 3, 1}, Terrain::Brick);
      s.Lay(Box{4, 22, 1, 2}, Terrain::Brick);
      s.Lay(Box{4, 21, 1, 1}, hard);
      break;
    case 5:
      // Two low walls that make the enemies come round to the sides of the ring.
      s.Lay(Box{7, 19, 4, 1}, Terrain::Brick);
      s.Lay(Box{2, 22, 3, 1}, hard);
      break;
    default:
      break;
  }
}

void FillOpenGround(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int motif = r.Below(5);
  const Terrain accent = st.Core(r);
  for (int row = kTop; row + 5 <= kBottom + 1; ++row) {
    for (int col = 0; col + 6 <= kCentre + 2; ++col) {
      // Open ground of 6 × 6, or of 6 × 5 against the bottom of the design area.
      const int height = row + 6 <= kBottom + 1 ? 6 : 5;
      if (!s.IsOpen(Box{col, row, 6, height})) continue;
      const int c = col + 1, w = row + 1;  // the motif's 4 × 4 square
      switch (motif) {
        case 0:
          Wall(s, r, st, Box{c + 1, w + 1, 2, 2});
          break;
        case 1:
          s.Fill(Shape(Box{c + 1, w, 2, 4}).Add(Box{c, w + 1, 4, 2}), Terrain::Brick);
          break;
        case 2:
          s.Fill(Shape(Box{c, w, 1, 1})
                     .Add(Box{c + 3, w, 1, 1})
                     .Add(Box{c, w + 3, 1, 1})
                     .Add(Box{c + 3, w + 3, 1, 1}),
                 Terrain::Brick);
          s.Fill(Box{c + 1, w + 1, 2, 2}, accent, Terrain::Brick);
          break;
        case 3:
          s.Fill(Shape(Box{c, w, 4, 4}).Remove(Box{c + 1, w + 1, 2, 2}), Terrain::Brick);
          break;
        default:
          s.Lay(Box{c, w, 4, 4}, Terrain::Forest);
          s.Fill(Box{c + 1, w + 1, 2, 2}, Terrain::Brick);
          break;
      }
    }
  }
}

}  // namespace orv::mapgen::layout
