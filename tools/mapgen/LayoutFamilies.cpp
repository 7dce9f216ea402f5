#include "LayoutFamilies.h"

#include <algorithm>
#include <cstdlib>

#include "LayoutPieces.h"

namespace orv::mapgen {
namespace {

using namespace layout;

// Upright pillars in rows, broken by corridors that run straight across or step from pillar to pillar.
void Colonnade(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = st.Lane(r);
  const int width = st.Stage() >= 4 && r.Chance(300) ? 1 : 2;
  const int first = r.Range(1, 2);
  const int corridors = r.Below(3);  // 0 one straight, 1 two straight, 2 staggered
  const int cross = 2;
  const int firstBreak = r.Range(9, 11);
  const bool caps = r.Chance(450);
  const Terrain cap = st.Core(r);
  int i = 0;
  for (int c = first; c + width <= kCentre - 1; c += width + lane, ++i) {
    std::vector<int> breaks;
    if (corridors == 0)
      breaks = {firstBreak};
    else if (corridors == 1)
      breaks = {firstBreak - 3, firstBreak + 4};
    else
      breaks = {i % 2 == 0 ? firstBreak - 2 : firstBreak + 3};
    int top = kTop + 1;
    const Terrain t = st.Wall(r);
    breaks.push_back(kBottom + 1);
    for (int b : breaks) {
      const Box piece{c, top, width, b - top};
      if (piece.height > 0) {
        s.Fill(piece, t, Terrain::Brick);
        if (caps && piece.height >= 4)
          s.Fill(Box{c, piece.row + piece.height / 2 - 1, width, 2}, cap, Terrain::Brick);
      }
      top = b + cross;
    }
  }
  // The centre: a pillar broken in the middle, or two posts.
  if (r.Chance(500)) {
    Wall(s, r, st, Box{kCentre, kTop + 3, 2, firstBreak - kTop - 4});
    Wall(s, r, st, Box{kCentre, firstBreak + cross + 1, 2, kBottom - firstBreak - cross - 2});
  } else {
    Accent(s, r, st, Box{kCentre, kTop + 3, 2, 2});
    s.Fill(Box{kCentre - 1, kBottom - 4, 4, 2}, Terrain::Brick);
  }
}

// Walled rooms with doors, each holding something, in a grid with a row of rooms astride the centre.
void Rooms(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int w = r.Range(5, 6), h = r.Range(5, 6);
  std::vector<int> cols;
  for (int c = 1 + r.Below(2); c + w <= kCentre - 1; c += w + lane) cols.push_back(c);
  const int centreWidth = 2 * (kCentre + 1 - (cols.back() + w + lane));
  if (centreWidth >= 4) cols.push_back(kCentre + 1 - centreWidth / 2);
  const bool shareContents = r.Chance(500);
  const int contents = r.Below(5);
  for (int row = kTop + 1; row + h - 1 <= kBottom; row += h + lane) {
    for (int c : cols) {
      const int width = c + w > kCentre ? centreWidth : w;
      Shape walls;
      walls.Add(Box{c, row, width, h}).Remove(Box{c + 1, row + 1, width - 2, h - 2});
      // Doors of two cells in the middle of a side; every room has at least one.
      const int doorCol = c + (width - 2) / 2, doorRow = row + (h - 2) / 2;
      const Box doors[4] = {{doorCol, row, 2, 1},
                            {doorCol, row + h - 1, 2, 1},
                            {c, doorRow, 1, 2},
                            {c + width - 1, doorRow, 1, 2}};
      const int always = r.Below(4);
      for (int d = 0; d < 4; ++d) {
        if (d == always || r.Chance(400)) walls.Remove(doors[d]);
      }
      Wall(s, r, st, walls);
      Furnish(s, r, st, Box{c + 1, row + 1, width - 2, h - 2}, shareContents ? contents : r.Below(5));
    }
  }
}

// Staircase arms from the edges towards the centre, pointing at the headquarters or away from it.
void Chevrons(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = st.Lane(r);
  const bool down = r.Chance(600);
  const int thick = r.Chance(600) ? 2 : 1;
  const int stride = r.Range(1, 2);  // rows the arm drops per step of two columns
  const int steps = 5;
  const int span = (steps - 1) * stride + thick;
  int index = 0;
  for (int row = kTop + 1 + r.Below(2); row + span - 1 <= kBottom; row += span + lane, ++index) {
    Shape arm;
    for (int k = 0; k < steps; ++k) {
      arm.Add(
          Box{1 + 2 * k, down ? row + k * stride : row + (steps - 1 - k) * stride, 2, thick + stride - 1});
    }
    if (index % 2 == 0)
      Wall(s, r, st, arm);
    else
      s.Fill(arm, Terrain::Brick);
    const int tipRow = down ? row + span - 2 : row;
    if (index % 2 == 1 || r.Chance(400)) Accent(s, r, st, Box{kCentre, tipRow, 2, 2});
  }
}

// Concentric diamonds around the middle of the field, opened along both axes or along the diagonals.
void Diamonds(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int centreRow2 = 2 * r.Range(10, 12) + 2;
  const int thick = st.Stage() >= 4 && r.Chance(400) ? 1 : 2;
  const int gap2 = r.Chance(500) ? 3 : 5;
  int index = 0;
  for (int radius = r.Range(2, 3); radius <= 16; radius += thick + lane, ++index) {
    Shape ring;
    for (int row = kTop; row <= kBottom; ++row) {
      for (int col = 0; col <= kCentre; ++col) {
        const Around a = From(col, row, 2 * (kCentre + 1), centreRow2);
        const int m = (a.dx2 + a.dy2) / 2;
        if (m < radius || m >= radius + thick || a.dx2 < gap2 || a.dy2 < gap2) continue;
        ring.Add(col, row);
      }
    }
    if (index % 2 == 0)
      Wall(s, r, st, ring);
    else
      Accent(s, r, st, ring);
  }
  Accent(s, r, st, Box{kCentre, centreRow2 / 2 - 1, 2, 2});
}

// A regular field of islands (blocks, bars, crosses or hollow squares), staggered like bricks in a wall, in a
// chequer of materials.
void Lattice(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int shape = r.Below(4);
  const int w = shape == 0 ? 2 : shape == 1 ? 4 : 3, h = shape == 1 ? 2 : shape == 0 ? 2 : 3;
  const int px = w + lane, py = h + lane;
  const bool stagger = r.Chance(600);
  const bool avenue = r.Chance(350);
  const int pattern = r.Below(3);
  const Terrain core = st.Core(r);
  int j = 0;
  for (int row = kTop + 1; row + h - 1 <= kBottom; row += py, ++j) {
    const int offset = stagger && j % 2 == 1 ? (px + 1) / 2 : 0;
    for (int k = 0;; ++k) {
      const int col = kCentre + 1 - w / 2 - offset - k * px;
      if (col + w - 1 < 0) break;
      if (avenue && offset == 0 && k == 0) continue;
      Shape island(Box{col, row, w, h});
      if (shape == 2)
        island.Remove(Box{col, row, 1, 1})
            .Remove(Box{col + 2, row, 1, 1})
            .Remove(Box{col, row + 2, 1, 1})
            .Remove(Box{col + 2, row + 2, 1, 1});
      if (shape == 3) island.Remove(Box{col + 1, row + 1, 1, 1});
      const bool odd = (k + j) % 2 == 1;
      if (pattern == 1 && odd)
        s.Fill(island, core, Terrain::Brick);
      else if (pattern == 2 && odd)
        s.Lay(island, Terrain::Forest);
      else
        Wall(s, r, st, island);
    }
  }
}

// Long walls across the field with gates that alternate between the centre and the sides, and posts that cut
// the corridors between them into bays.
void Terraces(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::max(2, std::min(3, st.Lane(r)));
  const int thick = r.Chance(500) ? 2 : 1;
  const int gate = r.Range(1, 2);
  const bool centreFirst = r.Chance(500);
  const int postCol = r.Range(3, 6);
  int index = 0;
  int previous = -1;
  for (int row = kTop + 1 + r.Below(2); row + thick - 1 <= kBottom - 1;
       row += thick + lane + r.Below(2), ++index) {
    Shape wall(Box{0, row, kCentre + 1, thick});
    if ((index % 2 == 0) == centreFirst)
      wall.Remove(Box{kCentre + 1 - gate, row, gate, thick});
    else
      wall.Remove(Box{r.Range(2, 4), row, 2, thick}).Remove(Box{kCentre - 3, row, 1, thick});
    Wall(s, r, st, wall);
    if (previous >= 0 && index % 2 == 0)
      s.Fill(Box{postCol, previous + 1, 1, row - previous - 1}, Terrain::Brick);
    previous = row + thick - 1;
  }
}

// A river across the middle with bridges, banks and houses on both shores.
void River(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = st.Lane(r);
  const int top = r.Range(10, 12);
  const int width = r.Chance(300) ? 3 : 2;
  const Terrain water = st.Hazard(r, r.Chance(500) ? Terrain::Forest : Terrain::Brick);
  const int bridgeCol = r.Range(3, 6);
  const int bridge = std::max(2, std::min(3, lane));
  Shape river(Box{0, top, kCentre + 1, width});
  river.Remove(Box{kCentre, top, 1, width});
  river.Remove(Box{bridgeCol, top, bridge, width});
  s.Fill(river, water, Terrain::Brick);
  for (int c : {bridgeCol - 1, bridgeCol + bridge}) {
    s.Fill(Box{c, top - 1, 1, 1}, Terrain::Brick);
    s.Fill(Box{c, top + width, 1, 1}, Terrain::Brick);
  }
  // Houses upstream in two rows, gardens downstream.
  const int houseW = r.Range(2, 3);
  for (int row = kTop + 1; row + 2 <= top - 2; row += 2 + lane) {
    for (int c = 1 + (row / 2) % 2; c + houseW <= kCentre; c += houseW + lane)
      Wall(s, r, st, Box{c, row, houseW, 2});
  }
  for (int row = top + width + 2; row + 3 <= kBottom + 1; row += 3 + lane) {
    for (int c = 1; c + 3 <= kCentre - 1; c += 3 + lane) {
      Shape garden;
      garden.Add(Box{c, row, 3, 3}).Remove(Box{c + 1, row + 1, 1, 1});
      Wall(s, r, st, garden);
      s.Lay(Box{c + 1, row + 1, 1, 1}, Terrain::Forest);
    }
  }
}

// Two avenues cross in the middle; the four quarters between them are built up.
void Crossroads(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int a = r.Range(2, 3);
  const int mid = r.Range(11, 12);
  const int style = r.Below(3);
  const int avenue = kCentre + 1 - a;
  for (const Box quarter : {Box{0, kTop + 1, avenue - 1, mid - a - kTop - 1},
                            Box{0, mid + a, avenue - 1, kBottom - mid - a + 1}}) {
    if (quarter.width < 3 || quarter.height < 3) continue;
    if (style == 0) {
      // City blocks.
      const int bw = r.Range(2, 3), bh = 2;
      for (int row = quarter.row + 1; row + bh <= quarter.row + quarter.height; row += bh + lane) {
        for (int col = quarter.col + 1; col + bw <= quarter.col + quarter.width; col += bw + lane) {
          Wall(s, r, st, Box{col, row, bw, bh});
        }
      }
    } else if (style == 1) {
      // Walled yards with gates.
      Shape yard;
      yard.Add(Box{quarter.col + 1, quarter.row, quarter.width - 1, quarter.height})
          .Remove(Box{quarter.col + 2, quarter.row + 1, quarter.width - 3, quarter.height - 2});
      yard.Remove(Box{quarter.col + quarter.width - 1, quarter.row + quarter.height / 2 - 1, 1, 2});
      yard.Remove(Box{quarter.col + 1 + (quarter.width - 3) / 2, quarter.row, 2, 1});
      Wall(s, r, st, yard);
      Furnish(s, r, st, Box{quarter.col + 2, quarter.row + 1, quarter.width - 3, quarter.height - 2},
              r.Below(5));
    } else {
      // Solid brick quarters cut by a diagonal of steps.
      Shape block(Box{quarter.col + 1, quarter.row, quarter.width - 1, quarter.height});
      for (int k = 0; k < quarter.width; ++k) {
        block.Remove(Box{quarter.col + k, quarter.row + k * quarter.height / quarter.width, 2, 2});
      }
      s.Fill(block, Terrain::Brick);
      Accent(s, r, st, Box{quarter.col + 1, quarter.row + quarter.height - 2, 2, 2});
    }
  }
  Accent(s, r, st, Box{kCentre, mid - 1, 2, 2});
}

// A castle around the headquarters: a front wall with a gate, side walls, corner towers, perhaps a moat, and
// a village outside.
void Castle(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int front = r.Range(14, 16);
  const int side = r.Range(3, 5);
  const bool centreGate = r.Chance(550);
  Shape walls;
  walls.Add(Box{side, front, kCentre + 1 - side, 2}).Add(Box{side, front, 2, TerrainGrid::kCoarse - front});
  if (centreGate)
    walls.Remove(Box{kCentre - 1, front, 2, 2});
  else
    walls.Remove(Box{side + 2, front, 2, 2});
  walls.Remove(Box{side, front + 4, 2, 2});
  Wall(s, r, st, walls);
  Accent(s, r, st, Box{side - 1, front - 1, 2, 2});
  // Crenellations along the top of the front wall.
  for (int c = side + 1; c <= kCentre; ++c) {
    if (s.Grid().At(c, front) != Terrain::Empty && s.Free(c, front - 1))
      s.Bricks(Box{2 * c + 1, 2 * front - 1, 1, 1});
  }
  if (st.HasWater() && r.Chance(600)) {
    Shape moat(Box{side - 1, front - 3, kCentre + 2 - side, 1});
    if (centreGate)
      moat.Remove(Box{kCentre - 1, front - 3, 2, 1});
    else
      moat.Remove(Box{side + 1, front - 3, 4, 1});
    s.Fill(moat, Terrain::Water, Terrain::Empty);
  }
  // The village: houses in staggered rows.
  const int houseW = r.Range(2, 3);
  for (int row = kTop + 1, j = 0; row + 1 <= front - 4; row += 2 + lane, ++j) {
    for (int c = 1 + (j % 2) * 2; c + houseW <= kCentre; c += houseW + lane + 1)
      Wall(s, r, st, Box{c, row, houseW, 2});
  }
}

// Round rings with openings, in two columns on each side and one in the middle.
void Bubbles(MapSketch& s, MapRandom& r, const MapStyle& st) {
  struct Ring {
    int col2, row2, radius;
  };
  const int big = r.Range(3, 4);
  const bool stacked = r.Chance(500);
  std::vector<Ring> rings;
  if (stacked) {
    rings = {{2 * 5, 2 * 7, big}, {2 * 5, 2 * 17, big}, {2 * (kCentre + 1), 2 * 12, big - 1}};
  } else {
    rings = {{2 * 4, 2 * 8, 3}, {2 * 9, 2 * 6, 2}, {2 * 5, 2 * 16, 3}, {2 * (kCentre + 1), 2 * 12, 3}};
  }
  const int opening2 = r.Chance(500) ? 1 : 3;
  for (const Ring& ring : rings) {
    Shape shape;
    for (int row = kTop; row <= kBottom; ++row) {
      for (int col = 0; col <= kCentre; ++col) {
        const Around a = From(col, row, ring.col2, ring.row2);
        const int d2 = a.dx2 * a.dx2 + a.dy2 * a.dy2;
        const int inner = 2 * ring.radius - 1, outer = 2 * ring.radius + 1;
        if (d2 < inner * inner || d2 > outer * outer || a.dx2 <= opening2 || a.dy2 <= opening2) continue;
        shape.Add(col, row);
      }
    }
    Wall(s, r, st, shape);
    const Box core{ring.col2 / 2 - 1, ring.row2 / 2 - 1, 2, 2};
    if (r.Chance(500))
      Accent(s, r, st, core);
    else
      s.Lay(core, Terrain::Forest);
  }
}

// Teeth reaching in from both side walls, long and short in turn, around a spine down the middle.
void Combs(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int thick = r.Chance(600) ? 2 : 1;
  const int longest = r.Range(7, 9), shortest = r.Range(3, 5);
  const int spineTop = kTop + r.Range(1, 3), spineBottom = r.Range(15, 18);
  const bool spurs = r.Chance(600);
  Wall(s, r, st, Box{kCentre, spineTop, 2, spineBottom - spineTop + 1});
  int i = 0;
  for (int row = kTop + 1; row + thick - 1 <= kBottom; row += thick + lane, ++i) {
    const bool longTooth = i % 2 == 0;
    Wall(s, r, st, Box{0, row, longTooth ? longest : shortest, thick});
    if (spurs && !longTooth && row >= spineTop && row <= spineBottom) {
      s.Fill(Box{kCentre - 3, row, 3, thick}, Terrain::Brick);
    }
  }
}

// Zigzag lines across the field: with the mirror they draw rows of W or M.
void Zigzag(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int amplitude = r.Range(2, 3);
  const bool upFirst = r.Chance(500);
  const int thick = r.Chance(500) ? 2 : 1;
  int index = 0;
  for (int row = kTop + 1; row + amplitude + thick <= kBottom + 1; row += amplitude + thick + lane, ++index) {
    Shape line;
    for (int k = 0; 2 * k <= kCentre; ++k) {
      const int phase = k % (2 * amplitude);
      const int up = phase <= amplitude ? phase : 2 * amplitude - phase;
      line.Add(Box{2 * k, upFirst ? row + amplitude - up : row + up, 2, thick + 1});
    }
    if (index % 2 == 0)
      Wall(s, r, st, line);
    else
      s.Fill(line, Terrain::Brick);
  }
}

// A walled square in the middle with gates on all sides and a monument inside, colonnades outside.
void Plaza(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int lane = std::min(3, st.Lane(r));
  const int top = r.Range(6, 8), bottom = r.Range(15, 17), left = r.Range(4, 5);
  const int thick = r.Chance(500) ? 2 : 1;
  Shape border;
  border.Add(Box{left, top, kCentre + 1 - left, bottom - top + 1})
      .Remove(Box{left + thick, top + thick, kCentre + 1 - left, bottom - top + 1 - 2 * thick});
  border.Remove(Box{kCentre - 1, top, 2, thick}).Remove(Box{kCentre - 1, bottom - thick + 1, 2, thick});
  border.Remove(Box{left, (top + bottom) / 2 - 1, thick, 2});
  Wall(s, r, st, border);
  Accent(s, r, st, Box{left - 1, top - 1, 2, 2});
  Accent(s, r, st, Box{left - 1, bottom, 2, 2});
  const Box inside{left + thick + 1, top + thick + 1, kCentre - left - thick, bottom - top - 2 * thick - 1};
  Accent(s, r, st, Box{kCentre, (top + bottom) / 2 - 1, 2, 2});
  s.Fill(Box{left + thick + 2, (top + bottom) / 2 - 1, 2, 2}, Terrain::Brick);
  if (st.HasSnow() && r.Chance(600))
    s.Lay(inside, Terrain::Snow);
  else if (r.Chance(500))
    s.Lay(Box{kCentre - 2, top + thick + 1, 2, 2}, Terrain::Forest);
  for (int row = kTop + 1; row + 1 <= kBottom; row += 2 + lane) Wall(s, r, st, Box{1, row, 2, 2});
  s.Fill(Box{left, kTop + 1, kCentre - left - 1, 1}, Terrain::Brick);
}

// Hooks turning like the blades of a pinwheel, mirrored into a symmetric pattern.
void Hooks(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int thick = r.Chance(500) ? 2 : 1;
  const int arm = r.Range(6, 8);
  const int gap = 2 + r.Below(2);
  // An L from the outer edge at the top, a J from the centre below it, and a low L near the base.
  Shape top;
  top.Add(Box{1, kTop + 1, arm, thick}).Add(Box{1 + arm - thick, kTop + 1, thick, 5});
  Wall(s, r, st, top);
  const int midRow = kTop + 1 + 5 + gap;
  Shape middle;
  middle.Add(Box{kCentre - 1 - thick, midRow - 3, thick, 8})
      .Add(Box{kCentre - arm, midRow + 4, arm - thick, thick});
  Wall(s, r, st, middle);
  Shape low;
  low.Add(Box{1, midRow, thick, kBottom - midRow + 1}).Add(Box{1, kBottom - thick + 1, arm - 3, thick});
  Wall(s, r, st, low);
  Accent(s, r, st, Box{kCentre, kTop + 2, 2, 2});
  Accent(s, r, st, Box{3 + thick, midRow + 1, 2, 2});
  s.Lay(Box{1 + thick, kTop + 1 + thick, arm - 2 * thick, 3}, st.HasSnow() ? Terrain::Snow : Terrain::Forest);
}

// A symmetric maze: a maze of rooms two cells wide over the left half, walls of one cell, mirrored.
void Maze(MapSketch& s, MapRandom& r, const MapStyle& st) {
  constexpr int kRoomsAcross = 4, kRoomsDown = 6;
  constexpr int kPitch = 3;  // a room of two cells and a wall of one
  const int top = kTop;
  // Walls between rooms: right[c][rw] closes room (c, rw) to its right neighbour, down[c][rw] to the one
  // below.
  bool right[kRoomsAcross][kRoomsDown], down[kRoomsAcross][kRoomsDown], seen[kRoomsAcross][kRoomsDown] = {};
  for (auto& column : right) std::fill(std::begin(column), std::end(column), true);
  for (auto& column : down) std::fill(std::begin(column), std::end(column), true);
  std::vector<std::pair<int, int>> stack{{kRoomsAcross - 1, 0}};
  seen[kRoomsAcross - 1][0] = true;
  while (!stack.empty()) {
    const auto [c, rw] = stack.back();
    std::vector<std::pair<int, int>> next;
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nc = c + dc, nr = rw + dr;
      if (nc >= 0 && nr >= 0 && nc < kRoomsAcross && nr < kRoomsDown && !seen[nc][nr])
        next.emplace_back(nc, nr);
    }
    if (next.empty()) {
      stack.pop_back();
      continue;
    }
    const auto [nc, nr] = r.Pick(next);
    if (nc > c) right[c][rw] = false;
    if (nc < c) right[nc][nr] = false;
    if (nr > rw) down[c][rw] = false;
    if (nr < rw) down[nc][nr] = false;
    seen[nc][nr] = true;
    stack.emplace_back(nc, nr);
  }
  // A few extra openings make loops, fewer on hard maps.
  for (int k = 0; k < 4 - st.Difficulty() / 400; ++k)
    right[r.Below(kRoomsAcross - 1)][r.Below(kRoomsDown)] = false;
  // One material per row of rooms, so the maze reads as bands of brick and steel.
  for (int rw = 0; rw < kRoomsDown; ++rw) {
    Shape walls;
    for (int c = 0; c < kRoomsAcross; ++c) {
      const int x = c * kPitch, y = top + rw * kPitch;
      walls.Add(x + 2, y + 2);
      if (right[c][rw] && c < kRoomsAcross - 1) walls.Add(Box{x + 2, y, 1, 2});
      if (down[c][rw] && rw < kRoomsDown - 1) walls.Add(Box{x, y + 2, 2, 1});
    }
    Wall(s, r, st, walls);
  }
}

// Two square spirals winding inwards, facing each other across a central avenue.
void Spiral(MapSketch& s, MapRandom& r, const MapStyle& st) {
  const int pitch = 3;  // a wall of one cell and a lane of two
  int left = 0, top = kTop + r.Below(2), right = kCentre - 2 - r.Below(2), bottom = kBottom - r.Below(2);
  const bool clockwise = r.Chance(500);
  // The spiral's walls, edge by edge from the outside in; each edge is its own stroke.
  for (int edge = 0; right - left >= 2 && bottom - top >= 2; ++edge) {
    Box wall;
    switch (edge % 4) {
      case 0:
        wall = {left, top, right - left + 1, 1};
        break;
      case 1:
        wall = {right, top, 1, bottom - top + 1};
        break;
      case 2:
        wall = {left, bottom, right - left + 1, 1};
        break;
      default:
        wall = {left, top + pitch, 1, bottom - top - pitch + 1};
        left += pitch, top += pitch, right -= pitch, bottom -= pitch;
        break;
    }
    if (edge % 4 == 2) wall.col += pitch, wall.width -= pitch;
    if (!clockwise) wall.row = kTop + kBottom - wall.row - wall.height + 1;
    if (edge % 2 == 0)
      Wall(s, r, st, wall);
    else
      s.Fill(wall, Terrain::Brick);
  }
  Accent(s, r, st, Box{kCentre, (kTop + kBottom) / 2, 2, 2});
}

}  // namespace

const std::vector<LayoutFamily>& LayoutFamilies() {
  static const std::vector<LayoutFamily> families = {
      {"colonnade", Colonnade}, {"rooms", Rooms},       {"chevrons", Chevrons}, {"diamonds", Diamonds},
      {"lattice", Lattice},     {"terraces", Terraces}, {"river", River},       {"crossroads", Crossroads},
      {"castle", Castle},       {"bubbles", Bubbles},   {"combs", Combs},       {"zigzag", Zigzag},
      {"plaza", Plaza},         {"hooks", Hooks},       {"maze", Maze},         {"spiral", Spiral},
  };
  return families;
}

}  // namespace orv::mapgen
