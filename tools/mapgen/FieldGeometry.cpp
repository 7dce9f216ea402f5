#include "FieldGeometry.h"

#include <cmath>

namespace orv::mapgen {
namespace {

constexpr int kKeepAway = 4;

}  // namespace

Vec2 FieldGeometry::WorldCentre(const CellRect& cells) {
  // Twice the centre in hundredths keeps the arithmetic whole; the float is the one nearest the decimal value.
  const int x2 = 2 * stage_grid::kOriginX + stage_grid::kCell * (cells.xMin + cells.xMax + 1);
  const int y2 = 2 * stage_grid::kOriginY + stage_grid::kCell * (cells.yMin + cells.yMax + 1);
  return {static_cast<float>(x2 / 200.0), static_cast<float>(y2 / 200.0)};
}

bool FieldGeometry::BlockAt(Vec2 centre, CellRect& block) {
  const double x = std::round(centre.x * 100.0), y = std::round(centre.y * 100.0);
  if (std::abs(centre.x * 100.0 - x) > 0.05 || std::abs(centre.y * 100.0 - y) > 0.05) return false;
  // A block's centre lies one coarse cell right of and above the lower-left corner of its lower-left cell.
  const int left = static_cast<int>(x) - stage_grid::kOriginX - stage_grid::kCell, bottom = static_cast<int>(y) - stage_grid::kOriginY - stage_grid::kCell;
  if (left % stage_grid::kCell != 0 || bottom % stage_grid::kCell != 0) return false;
  const CellRect found{left / stage_grid::kCell, bottom / stage_grid::kCell, left / stage_grid::kCell + 1, bottom / stage_grid::kCell + 1};
  const bool onGrid = (found.xMin - kField.xMin) % 2 == 0 && (found.yMin - kField.yMin) % 2 == 0;
  if (!onGrid || !kField.Contains(found.xMin, found.yMin) || !kField.Contains(found.xMax, found.yMax)) return false;
  block = found;
  return true;
}

bool FieldGeometry::FarFromProtectedPlaces(const CellRect& block) {
  const CellRect around{block.xMin - kKeepAway, block.yMin - kKeepAway, block.xMax + kKeepAway,
                        block.yMax + kKeepAway};
  if (around.Overlaps(kHeadquartersWall) || around.Overlaps(kPlayerStart) || around.Overlaps(kHelperStart)) {
    return false;
  }
  for (int spawn = 0; spawn < static_cast<int>(kSpawnPoints.size()); ++spawn) {
    if (around.Overlaps(SpawnArea(spawn))) return false;
  }
  return true;
}

}  // namespace orv::mapgen
