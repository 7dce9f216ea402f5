#include "battlefield/FieldGeometry.h"

#include <cmath>

namespace orv {
namespace {

constexpr int kKeepAway = 4;

// The stage grid in hundredths of a unit, so that centres come out as the floats nearest their decimals.
int Hundredths(float v) {
  return static_cast<int>(std::lround(v * 100.0));
}
const int kOriginX = Hundredths(BattlefieldPlacement::kGridOrigin.x);
const int kOriginY = Hundredths(BattlefieldPlacement::kGridOrigin.y);
const int kCell = Hundredths(BattlefieldPlacement::kCoarseCell);

}  // namespace

Vec2 FieldGeometry::WorldCentre(const CellRect& cells) {
  const int x2 = 2 * kOriginX + kCell * (cells.xMin + cells.xMax + 1);
  const int y2 = 2 * kOriginY + kCell * (cells.yMin + cells.yMax + 1);
  return {static_cast<float>(x2 / 200.0), static_cast<float>(y2 / 200.0)};
}

bool FieldGeometry::BlockAt(Vec2 centre, CellRect& block) {
  const double x = std::round(centre.x * 100.0), y = std::round(centre.y * 100.0);
  if (std::abs(centre.x * 100.0 - x) > 0.05 || std::abs(centre.y * 100.0 - y) > 0.05) return false;
  // A block's centre lies one coarse cell right of and above the lower-left corner of its lower-left cell.
  const int left = static_cast<int>(x) - kOriginX - kCell, bottom = static_cast<int>(y) - kOriginY - kCell;
  if (left % kCell != 0 || bottom % kCell != 0) return false;
  const CellRect found{left / kCell, bottom / kCell, left / kCell + 1, bottom / kCell + 1};
  const bool onGrid = (found.xMin - kField.xMin) % 2 == 0 && (found.yMin - kField.yMin) % 2 == 0;
  if (!onGrid || !kField.Contains(found.xMin, found.yMin) || !kField.Contains(found.xMax, found.yMax))
    return false;
  block = found;
  return true;
}

bool FieldGeometry::FarFromProtectedPlaces(const CellRect& block) {
  const CellRect around{block.xMin - kKeepAway, block.yMin - kKeepAway, block.xMax + kKeepAway,
                        block.yMax + kKeepAway};
  if (around.Overlaps(kHeadquartersWall) || around.Overlaps(kPlayerStart) || around.Overlaps(kHelperStart)) {
    return false;
  }
  for (int spawn = 0; spawn < kSpawnCount; ++spawn) {
    if (around.Overlaps(SpawnArea(spawn))) return false;
  }
  return true;
}

}  // namespace orv
