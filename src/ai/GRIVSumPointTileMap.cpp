/*
 * Snaps a tank onto a lane in three stages: sample points around the tank are mapped to grid cells
 * and tallied, four cell centres are picked from the tally, and the crossing of their diagonals is
 * clamped into the field. CalcultorPoint rebuilds the shared tally on entry, and both selection
 * helpers read it, so they depend on having been called from there.
 */
#include "ai/GRIVSumPointTileMap.h"

#include <algorithm>
#include <cstdlib>

#include "ai/GRIVDictionaryLineCast.h"
#include "ai/GRIVIntersectionOfLines.h"
#include "battlefield/BattlefieldPlacement.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {
Vec2 Midpoint(Vec2 a, Vec2 b) {
  return (a + b) * 0.5f;
}
}  // namespace

std::array<Vec2, 4> GRIVSumPointTileMap::CalcultorPoint(const Tilemap& grid, Vec2 position,
                                                        GRIVEnumDirection direction) {
  _dictGirdTile.clear();
  _posGird.clear();
  if (direction == GRIVEnumDirection::UNKNOWN) return {};
  for (const Vec2 offset : GRIVDictionaryLineCast::Points(direction)) {
    const Cell cell = grid.WorldToCell(Vec3(position + offset));
    const Vec2 centre = grid.GetCellCenterWorld(cell).xy();
    // Exact float comparison works as a key here because points in the same cell get their centre
    // from the same cell index.
    auto it = std::find_if(_dictGirdTile.begin(), _dictGirdTile.end(),
                           [&](const auto& entry) { return entry.first == centre; });
    if (it != _dictGirdTile.end()) {
      ++it->second;
    } else {
      _dictGirdTile.emplace_back(centre, 1);
      _posGird.push_back(cell);
    }
  }
  // Exactly four distinct cells are used as they are, after a spacing check. With more or fewer,
  // the lines holding the most samples decide.
  return _dictGirdTile.size() == 4 ? _FourCells(position, direction) : _TwoBestLines(direction);
}

std::array<Vec2, 4> GRIVSumPointTileMap::_FourCells(Vec2 position, GRIVEnumDirection direction) {
  std::array<Vec2, 4> list{};
  for (std::size_t i = 0; i < 4; ++i) list[i] = _dictGirdTile[i].first;
  // The first two cells lie one above the other for LEFT_RIGHT and side by side otherwise, so the
  // gap is measured in rows or in columns.
  const int apart = direction == GRIVEnumDirection::LEFT_RIGHT ? std::abs(_posGird[0].y - _posGird[1].y)
                                                               : std::abs(_posGird[0].x - _posGird[1].x);
  if (GRIVDictionaryLineCast::DictPosPoints().contains(apart)) return list;
  // The first two cells are not neighbours: the tank's edges fall into cells two apart. Merge each pair
  // towards the side the tank is nearer to. The tank's world position is compared with the cells' world
  // centres, so that this holds wherever the grid sits.
  if (Vec2::Distance(position, list[0]) <= Vec2::Distance(position, list[1])) {
    // With centres at y = 3 and y = 1 and the tank nearer to 3, the far one moves to y = 2, which
    // leaves the pair 3 and 2.
    list[1] = Midpoint(list[0], list[1]);
    list[3] = Midpoint(list[2], list[3]);
  } else {
    list[0] = Midpoint(list[0], list[1]);
    list[2] = Midpoint(list[2], list[3]);
  }
  return list;
}

std::array<Vec2, 4> GRIVSumPointTileMap::_TwoBestLines(GRIVEnumDirection direction) {
  // Summed samples per column (LEFT_RIGHT) or row (UP_BOTTOM), keys in order of first hit.
  const auto keyOf = [direction](Vec2 centre) {
    return direction == GRIVEnumDirection::LEFT_RIGHT ? centre.x : centre.y;
  };
  std::vector<std::pair<float, int>> sums;
  for (const auto& [centre, count] : _dictGirdTile) {
    const float key = keyOf(centre);
    auto it = std::find_if(sums.begin(), sums.end(), [key](const auto& s) { return s.first == key; });
    if (it != sums.end()) {
      it->second += count;
    } else {
      sums.emplace_back(key, count);
    }
  }
  // Stability matters for ties: sums of 3, 2, 3 keep the first and third lines, in order of first
  // hit.
  std::stable_sort(sums.begin(), sums.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (sums.size() > 2) sums.resize(2);
  std::array<Vec2, 4> result{};
  std::size_t filled = 0;
  // Walking the tally again, rather than the sorted sums, keeps the cells in sampling order, which
  // the diagonals rely on.
  for (const auto& [centre, count] : _dictGirdTile) {
    if (filled == result.size()) break;
    const float key = keyOf(centre);
    if (std::any_of(sums.begin(), sums.end(), [key](const auto& s) { return s.first == key; }))
      result[filled++] = centre;
  }
  return result;
}

Vec2 GRIVSumPointTileMap::LanePosition(const Tilemap& grid, Vec2 position, GRIVEnumDirection direction) {
  const auto points = CalcultorPoint(grid, position, direction);
  // The crossing pairs the first point with the last and the middle two with each other, so
  // swapping the middle two does not matter. Centres (1,1), (0,1), (1,0), (0,0) give (0.5, 0.5).
  return BattlefieldPlacement::ClampTankCentre(
      GRIVIntersectionOfLines::IntersectionOfTwoLines(points[0], points[1], points[2], points[3]));
}

}  // namespace orv
