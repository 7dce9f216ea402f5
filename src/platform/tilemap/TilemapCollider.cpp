#include "platform/tilemap/TilemapCollider.h"

#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {
std::int64_t KeyOf(Cell cell) {
  return static_cast<std::int64_t>(static_cast<std::uint32_t>(cell.x)) << 32 | static_cast<std::uint32_t>(cell.y);
}
}  // namespace

void TilemapCollider::Awake() { Rebuild(); }

void TilemapCollider::TileChanged(Cell cell, const TileKind* kind) {
  const Tilemap* tilemap = GetComponent<Tilemap>();
  if (tilemap && kind && kind->collider == TileColliderKind::Box) {
    SetBox(KeyOf(cell), {tilemap->GetCellCenterLocal(cell), tilemap->cellSize()});
  } else {
    RemoveBox(KeyOf(cell));
  }
}

void TilemapCollider::Rebuild() {
  ClearBoxes();
  const Tilemap* tilemap = GetComponent<Tilemap>();
  if (!tilemap) return;
  tilemap->ForEachTile([&](const Tilemap::TileView& tile) { TileChanged(tile.cell, tile.kind); });
}

}  // namespace orv
