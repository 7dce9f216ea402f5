/*
 * Swaps the headquarters' wall between brick and steel by editing two tile layers. Both switches
 * and the position query build their cells with _Ring, so they agree on the shape, and changed
 * layers get their cell objects and a refresh afterwards.
 */
#include "match/GRIVItemShovel.h"

#include "battlefield/GRIVMapManager.h"
#include "battlefield/TILE_DATA.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

// `start` is the top left and `end` the bottom right, both included; the bottom side stays open.
// From (0, 2) to (3, 0) with thickness 1 this gives the top row of four and two side cells in each
// lower row, 8 in all.
std::vector<Cell> GRIVItemShovel::_Ring(Cell start, Cell end, int thickness) {
  std::vector<Cell> ring;
  for (int y = start.y; y >= end.y; --y) {
    for (int x = start.x; x <= end.x; ++x) {
      const bool top = start.y - y < thickness;
      const bool side = x - start.x < thickness || end.x - x < thickness;
      if (top || side) ring.push_back({x, y});
    }
  }
  return ring;
}

void GRIVItemShovel::_GiveCellObjects(Tilemap& layer) const {
  // A kind that appeared nowhere on the map has no cell object yet; the map manager attaches them.
  if (GRIVMapManager* map = GRIVGetComponent::Instance(engine()).MapManager())
    map->ReUpdateCellObjects(layer);
  layer.Refresh();
}

void GRIVItemShovel::SwitchBrickToSteel() {
  // The brick layer is hidden, not erased, so its surviving bricks are still there when it
  // returns.
  if (_tileMapBrickEagle) _tileMapBrickEagle->gameObject().SetActive(false);
  if (!_tileMapSteel) return;
  for (Cell cell : _Ring(steelStart, steelEnd, 1))
    _tileMapSteel->SetTile(cell, static_cast<std::uint32_t>(TILE_DATA::STEEL));
  _GiveCellObjects(*_tileMapSteel);
}

void GRIVItemShovel::SwitchSteelToBrick() {
  if (_tileMapSteel) {
    for (int y = steelStart.y; y >= steelEnd.y; --y) {
      for (int x = steelStart.x; x <= steelEnd.x; ++x) _tileMapSteel->EraseTile({x, y});
    }
    _tileMapSteel->Refresh();
  }
  if (!_tileMapBrickEagle) return;
  _tileMapBrickEagle->gameObject().SetActive(true);
  for (Cell cell : _Ring(brickStart, brickEnd, 2)) {
    // Only missing bricks are filled in; the wall comes back whole.
    if (_tileMapBrickEagle->HasTile(cell)) continue;
    // The two brick tiles alternate like a chessboard: (2, 3) sums to 5 and gets BRICK_02. A
    // negative odd sum leaves -1, which is not 0 either, so the pattern holds there too.
    const bool sameParity = (cell.x + cell.y) % 2 == 0;
    _tileMapBrickEagle->SetTile(
        cell, static_cast<std::uint32_t>(sameParity ? TILE_DATA::BRICK_01 : TILE_DATA::BRICK_02));
  }
  _GiveCellObjects(*_tileMapBrickEagle);
}

std::vector<Vec2> GRIVItemShovel::GetLPosSteel() const {
  std::vector<Vec2> centres;
  if (!_tileMapSteel) return centres;
  // The same ring as in SwitchBrickToSteel, so the centres match the steel cells it sets.
  for (Cell cell : _Ring(steelStart, steelEnd, 1))
    centres.push_back(_tileMapSteel->GetCellCenterWorld(cell).xy());
  return centres;
}

}  // namespace orv
