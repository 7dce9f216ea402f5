/*
 * Tracks which wall pieces of each block still stand and removes those that a hit takes away.
 * Initialized sizes the lists and fills them from the three tilemaps, and must run before the
 * other steps, which do nothing while the lists are empty. After that, RefreshTileBrick and
 * RefreshTileSteel take a block's new values, and _Refresh compares them with the stored objects,
 * erases what is gone and stores the values. UpdateMapSteelInEagle reads the headquarters' blocks
 * again from the tilemaps. Objects and values are parallel lists, both indexed by block and then
 * by piece.
 */
#include "battlefield/GRIVExplosion.h"

#include <algorithm>
#include <optional>

#include "battlefield/GRIVBrick.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVSteel.h"
#include "platform/core/Engine.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {

constexpr int kBrickSide = 4;
constexpr int kSteelSide = 2;

// Gives nullopt for a missing piece, so that the centre calculations can test for a piece and read
// its position with one call. k is not checked and must be below N.
template <std::size_t N>
std::optional<Vec2> PositionOf(const std::array<Ref<GameObject>, N>& objects, int k) {
  const GameObject* piece = objects[static_cast<std::size_t>(k)].get();
  if (!piece) return std::nullopt;
  return piece->transform().position().xy();
}

}  // namespace

// The map manager is looked up on this component's own object; without one the result is null, and
// callers skip the layer's work.
Tilemap* GRIVExplosion::_Layer(std::string_view name) const {
  const auto* map = GetComponent<GRIVMapManager>();
  return map ? map->Layer(name) : nullptr;
}

bool GRIVExplosion::GetValSTETileMapBrick(const GameObject& objectTile) {
  return objectTile.name() == "Brick";
}

void GRIVExplosion::Initialized() {
  _lsPositionArrayBrick.assign(kBlocks, Vec2{});
  _lsPositionArraySteel.assign(kBlocks, Vec2{});
  _lsObjectBrick.assign(kBlocks, {});
  _lsValueBrick.assign(kBlocks, {});
  _lsObjectBrickEagle.assign(kBlocks, {});
  _lsValueBrickEagle.assign(kBlocks, {});
  _lsObjectSteel.assign(kBlocks, {});
  _lsValueSteel.assign(kBlocks, {});
  _lsTempBrickEagle.clear();
  // The lists must have their full size by now, because indexing writes straight to entries by
  // block number.
  if (Tilemap* brick = _Layer(lsNameMaterialMap[0])) _IndexBrickLayer(*brick, false);
  if (Tilemap* eagle = _Layer(lsNameMaterialMap[1])) _IndexBrickLayer(*eagle, true);
  if (Tilemap* steel = _Layer(lsNameMaterialMap[2])) _IndexSteelLayer(*steel);
}

void GRIVExplosion::_CollectBrickBlock(Tilemap& layer, int block, BrickObjects& objects,
                                       BrickValues& values) {
  const int x0 = BrickBlockFirstX(block);
  const int y0 = BrickBlockFirstY(block);
  for (int k = 0; k < kBrickPieces; ++k) {
    // Pieces run up each column, then on to the next column. Block 14 is row 1, column 1, so it
    // starts at (-22, 20), and its piece 6 lies at (-22 + 6 / 4, 20 + 6 % 4) = (-21, 22).
    const Cell cell{x0 + k / kBrickSide, y0 + k % kBrickSide};
    GameObject* piece = layer.HasTile(cell) ? layer.GetCellObject(cell) : nullptr;
    if (piece) {
      if (auto* brick = piece->GetComponent<GRIVBrick>()) brick->SetIndexBrick(block);
    }
    objects[static_cast<std::size_t>(k)] = piece;
    // The tile decides here, not the object: a tile without a cell object still counts as present.
    values[static_cast<std::size_t>(k)] = !layer.HasTile(cell);
  }
}

void GRIVExplosion::_IndexBrickLayer(Tilemap& layer, bool eagleLayer) {
  auto& objects = eagleLayer ? _lsObjectBrickEagle : _lsObjectBrick;
  auto& values = eagleLayer ? _lsValueBrickEagle : _lsValueBrick;
  for (int b = 0; b < kBlocks; ++b) {
    _CollectBrickBlock(layer, b, objects[b], values[b]);
    const bool any = std::any_of(values[b].begin(), values[b].end(), [](bool gone) { return !gone; });
    // Remembers the blocks with at least one "Brick + Eagle" tile at the start;
    // UpdateMapSteelInEagle goes through just these.
    if (eagleLayer && any) _lsTempBrickEagle.push_back(b);
    // Both brick layers share one list of centres. A block with no pieces around its middle leaves
    // its entry as it is, so the eagle pass keeps the centres found in the ordinary layer.
    _BrickBlockCentre(b, objects[b]);
  }
}

void GRIVExplosion::_CollectSteelBlock(Tilemap& layer, int block, SteelObjects& objects,
                                       SteelValues& values) {
  const int x0 = SteelBlockFirstX(block);
  const int y0 = SteelBlockFirstY(block);
  for (int k = 0; k < kSteelCells; ++k) {
    GameObject* cellObject = layer.GetCellObject({x0 + k / kSteelSide, y0 + k % kSteelSide});
    if (cellObject) {
      if (auto* steel = cellObject->GetComponent<GRIVSteel>()) steel->SetIndexSteel(block);
    }
    objects[static_cast<std::size_t>(k)] = cellObject;
    // Unlike the brick layers, steel counts as present only where a cell object exists.
    values[static_cast<std::size_t>(k)] = cellObject == nullptr;
  }
}

void GRIVExplosion::_IndexSteelLayer(Tilemap& layer) {
  // The numbers match the outermost steel cells: x runs from -13 to -13 + 2 × 12 + 1 = 12, and y
  // from 12 - 2 × 12 = -12 to 12 + 1 = 13.
  layer.SetBounds({-13, -12, 12, 13});
  const float cellSize = layer.GetCellCenterWorld({1, 0}).x - layer.GetCellCenterWorld({0, 0}).x;
  for (int b = 0; b < kBlocks; ++b) {
    _CollectSteelBlock(layer, b, _lsObjectSteel[b], _lsValueSteel[b]);
    _SteelBlockCentre(b, _lsObjectSteel[b], cellSize);
  }
}

void GRIVExplosion::_BrickBlockCentre(int block, const BrickObjects& objects) {
  const auto p = [&](int k) { return PositionOf(objects, k); };
  // Pieces 6 and 10 sit left and right of the middle, 6 and 5 above and below it, so their
  // averages give the centre without knowing the piece size.
  if (p(5) && p(6) && p(10)) {
    _lsPositionArrayBrick[block] = {(p(6)->x + p(10)->x) / 2, (p(6)->y + p(5)->y) / 2};
    return;
  }
  // One quarter is known to hold pieces: move from its piece nearest the middle by half a piece. Bricks come
  // as whole coarse cells, so the neighbours that measure a piece exist; should one be missing, a piece is
  // measured by the grid's spacing.
  const auto span = [&](int a, int b, float fallback) {
    return p(a) && p(b) ? Vec2::Distance(*p(a), *p(b)) : fallback;
  };
  const float piece = 0.15f;
  HALF_BRICK half = HALF_BRICK::NONE;
  // The first middle piece found, in this order, decides the case; on an even grid each of them
  // leads to the same centre. With piece 6 at (1, 2) and a spacing of 0.15, the centre is (1.075,
  // 1.925).
  for (const auto& [k, quarter] :
       {std::pair{6, HALF_BRICK::HALF_UP_LEFT}, std::pair{10, HALF_BRICK::HALF_UP_RIGHT},
        std::pair{5, HALF_BRICK::HALF_DOWN_LEFT}, std::pair{9, HALF_BRICK::HALF_DOWN_RIGHT}}) {
    if (p(k)) {
      half = quarter;
      break;
    }
  }
  switch (half) {
    case HALF_BRICK::HALF_UP_LEFT:
      _lsPositionArrayBrick[block] = {p(6)->x + span(6, 2, piece) / 2, p(6)->y - span(7, 6, piece) / 2};
      break;
    case HALF_BRICK::HALF_UP_RIGHT:
      _lsPositionArrayBrick[block] = {p(10)->x - span(14, 10, piece) / 2, p(10)->y - span(11, 10, piece) / 2};
      break;
    case HALF_BRICK::HALF_DOWN_LEFT:
      _lsPositionArrayBrick[block] = {p(5)->x + span(5, 1, piece) / 2, p(5)->y + span(5, 4, piece) / 2};
      break;
    case HALF_BRICK::HALF_DOWN_RIGHT:
      _lsPositionArrayBrick[block] = {p(9)->x - span(13, 9, piece) / 2, p(9)->y + span(9, 8, piece) / 2};
      break;
    case HALF_BRICK::NONE:
      break;
  }
}

void GRIVExplosion::_SteelBlockCentre(int block, const SteelObjects& objects, float cellSize) {
  const auto p = [&](int k) { return PositionOf(objects, k); };
  // Cell 1 is the top left, 3 the top right, 0 the bottom left and 2 the bottom right.
  if (p(1) && p(3) && p(0)) {
    _lsPositionArraySteel[block] = {(p(1)->x + p(3)->x) / 2, (p(1)->y + p(0)->y) / 2};
    return;
  }
  // Half a cell from the known cell towards the block's middle.
  const float h = cellSize / 2;
  if (p(1)) {
    _lsPositionArraySteel[block] = {p(1)->x + h, p(1)->y - h};
  } else if (p(3)) {
    _lsPositionArraySteel[block] = {p(3)->x - h, p(3)->y - h};
  } else if (p(0)) {
    _lsPositionArraySteel[block] = {p(0)->x + h, p(0)->y + h};
  } else if (p(2)) {
    _lsPositionArraySteel[block] = {p(2)->x - h, p(2)->y + h};
  }
}

void GRIVExplosion::_RemovePiece(Tilemap& layer, GameObject& piece) {
  auto* cellObject = piece.GetComponent<GRIVCellObject>();
  const int durability = cellObject ? cellObject->Durability() : 1;
  if (durability - 1 > 0) return;
  // _Refresh hands over just the object, so its cell is worked out from its position within the
  // layer.
  const Cell cell = layer.LocalToCell(piece.transform().localPosition().xy());
  if (cellObject) cellObject->SetDurability(durability - 1);
  piece.SetActive(false);
  layer.EraseTile(cell);
}

template <std::size_t N>
void GRIVExplosion::_Refresh(Tilemap* layer, std::array<Ref<GameObject>, N>& objects,
                             std::array<bool, N>& values, const std::array<bool, N>& newValues) {
  for (std::size_t k = 0; k < N; ++k) {
    // A standing piece that the new values keep is left alone. Otherwise the reference is dropped,
    // so a later call with the same values does not remove the piece a second time.
    if (objects[k] && !newValues[k]) continue;
    if (objects[k] && layer) _RemovePiece(*layer, *objects[k]);
    objects[k] = nullptr;
  }
  values = newValues;
  // Once for the whole block, after its pieces have been dealt with.
  if (layer) layer->Refresh();
}

void GRIVExplosion::RefreshTileBrick(const BrickValues& lsValueBrick, int indexOfArray, bool isMapBrick) {
  // Initialized sizes the brick and eagle lists together, so this one check covers both.
  if (indexOfArray < 0 || indexOfArray >= kBlocks || _lsObjectBrick.empty()) return;
  auto& objects = isMapBrick ? _lsObjectBrick : _lsObjectBrickEagle;
  auto& values = isMapBrick ? _lsValueBrick : _lsValueBrickEagle;
  _Refresh(_Layer(lsNameMaterialMap[isMapBrick ? 0 : 1]), objects[indexOfArray], values[indexOfArray],
           lsValueBrick);
}

void GRIVExplosion::RefreshTileSteel(const SteelValues& lsValueSteel, int indexOfArray) {
  if (indexOfArray < 0 || indexOfArray >= kBlocks || _lsObjectSteel.empty()) return;
  _Refresh(_Layer(lsNameMaterialMap[2]), _lsObjectSteel[indexOfArray], _lsValueSteel[indexOfArray],
           lsValueSteel);
}

void GRIVExplosion::UpdateMapSteelInEagle() {
  auto* map = GetComponent<GRIVMapManager>();
  Tilemap* eagle = _Layer(lsNameMaterialMap[1]);
  Tilemap* steel = _Layer(lsNameMaterialMap[2]);
  if (!map || !eagle || !steel || _lsObjectBrickEagle.empty()) return;
  // This list was fixed in Initialized, so it still names the headquarters' blocks when their
  // bricks have left the layer.
  for (int b : _lsTempBrickEagle) {
    // Present means having a cell object, in both layers here.
    const int x0 = BrickBlockFirstX(b);
    const int y0 = BrickBlockFirstY(b);
    for (int k = 0; k < kBrickPieces; ++k) {
      GameObject* piece = eagle->GetCellObject({x0 + k / kBrickSide, y0 + k % kBrickSide});
      if (piece) {
        if (auto* brick = piece->GetComponent<GRIVBrick>()) brick->SetIndexBrick(b);
      }
      _lsObjectBrickEagle[b][static_cast<std::size_t>(k)] = piece;
      _lsValueBrickEagle[b][static_cast<std::size_t>(k)] = piece == nullptr;
    }
  }
  map->ReUpdateCellObjects(*eagle);
  for (int b : _lsTempBrickEagle) _CollectSteelBlock(*steel, b, _lsObjectSteel[b], _lsValueSteel[b]);
  map->ReUpdateCellObjects(*steel);
}

}  // namespace orv
