/*
 * Keeps a layer's tiles in a row-by-row array of slots covering its bounds, and replaces that
 * array when the bounds change. A changed tile value destroys the slot's old object, is stored,
 * logged with a new change count and then reported to the collider. A new cell size or a refresh
 * logs no cell: it raises the count and has the collider rebuild. Cell positions come from
 * cellSize(), and the layer's transform carries them to and from world space.
 */
#include "platform/tilemap/Tilemap.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/TilemapCollider.h"

namespace orv {

namespace {
// Keeps points that rounding puts just below a cell's lower edge in that cell.
constexpr float kCellEpsilon = 0.00001f;

// Rounds down, not towards zero, so negative coordinates get their own cells: -0.5 with size 1
// gives -1, where a plain cast would give 0. The size must not be zero.
int CellIndex(float coordinate, float size) {
  return static_cast<int>(std::floor((coordinate + kCellEpsilon) / size));
}
}  // namespace

Vec2 Tilemap::cellSize() const {
  if (cellSize_) return *cellSize_;
  const Grid* grid = gameObject().GetComponentInParent<Grid>();
  return grid ? grid->cellSize() : Vec2{1, 1};
}

void Tilemap::SetCellSize(Vec2 size) {
  cellSize_ = size;
  ++changeCount_;
  if (auto* collider = GetComponent<TilemapCollider>()) collider->Rebuild();
}

// Absolute scales keep the size positive on a mirrored layer: a width of 2 under a scale of -3
// gives 6.
Vec2 Tilemap::WorldCellSize() const {
  const Vec2 size = cellSize();
  const Vec3 scale = transform().lossyScale();
  return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

const TileKind* Tilemap::KindOf(std::uint32_t value) const {
  return tileSet_ ? tileSet_->Get(value) : nullptr;
}

// Tiles outside the new bounds are erased before the reshape, while their slots still exist,
// because Reshape drops slots without destroying their objects, lowering the used count or telling
// the collider.
void Tilemap::SetBounds(const CellBounds& bounds) {
  for (int y = bounds_.yMin; y <= bounds_.yMax; ++y) {
    for (int x = bounds_.xMin; x <= bounds_.xMax; ++x) {
      if (!bounds.Contains({x, y})) EraseTile({x, y});
    }
  }
  Reshape(bounds.empty() ? CellBounds{} : bounds);
}

// IndexOf works from bounds_, so the old bounds must stay in place until every kept slot has
// moved. When x from 0 to 1 grows to -1 to 1 in a single row, cell 0 moves from index 0 to 1.
void Tilemap::Reshape(const CellBounds& bounds) {
  std::vector<Slot> slots(static_cast<std::size_t>(bounds.width()) * bounds.height());
  for (int y = bounds_.yMin; y <= bounds_.yMax; ++y) {
    for (int x = bounds_.xMin; x <= bounds_.xMax; ++x) {
      if (!bounds.Contains({x, y})) continue;
      const std::size_t to = static_cast<std::size_t>(y - bounds.yMin) * bounds.width() + (x - bounds.xMin);
      slots[to] = std::move(slots_[IndexOf({x, y})]);
    }
  }
  slots_ = std::move(slots);
  bounds_ = bounds;
  ++changeCount_;
}

void Tilemap::SetTile(Cell cell, std::uint32_t value) {
  if (value == kNoTile) {
    EraseTile(cell);
    return;
  }
  // Growing replaces the slot array, so it has to come before the reference to the slot is taken.
  if (!bounds_.Contains(cell)) Reshape(bounds_.Including(cell));
  Slot& slot = slots_[IndexOf(cell)];
  const TileKind* kind = KindOf(value);
  if (slot.value != value) {
    // Only filling an empty cell adds to the count; replacing one value by another leaves it
    // alone.
    if (slot.value == kNoTile) ++usedTiles_;
    Clear(slot);
    slot.value = value;
    CountCellChange(cell);
    TellCollider(cell);
  }
  if (kind && kind->cellObject && !slot.object) MakeCellObject(cell, slot, *kind);
}

void Tilemap::EraseTile(Cell cell) {
  if (!bounds_.Contains(cell)) return;
  Slot& slot = slots_[IndexOf(cell)];
  if (slot.value == kNoTile) return;
  Clear(slot);
  slot.value = kNoTile;
  --usedTiles_;
  CountCellChange(cell);
  TellCollider(cell);
}

// With 512 entries logged, the older 256 are dropped and cellChangesFrom_ takes the count of the
// last one dropped. A reader that stopped at exactly that count can still be served, since
// everything after it is kept.
void Tilemap::CountCellChange(Cell cell) {
  ++changeCount_;
  // Dropping the older half at once keeps the cost of a change constant on average.
  if (cellChanges_.size() == 2 * kKeptCellChanges) {
    const auto kept = cellChanges_.end() - kKeptCellChanges;
    cellChangesFrom_ = (kept - 1)->count;
    cellChanges_.erase(cellChanges_.begin(), kept);
  }
  cellChanges_.push_back({changeCount_, cell});
}

void Tilemap::Clear(Slot& slot) {
  if (GameObject* object = slot.object.get()) engine().Destroy(*object);
  slot.object = nullptr;
}

void Tilemap::MakeCellObject(Cell cell, Slot& slot, const TileKind& kind) {
  // One build, so that the copy's components wake up already in place.
  Engine::BuildScope build(engine());
  GameObject& object = engine().Instantiate(kind.cellObject, &gameObject());
  const Vec2 center = GetCellCenterLocal(cell);
  object.transform().SetLocalPosition({center.x, center.y, 0});
  slot.object = object;
}

void Tilemap::TellCollider(Cell cell) {
  if (auto* collider = GetComponent<TilemapCollider>()) collider->TileChanged(cell);
}

std::uint32_t Tilemap::GetTileValue(Cell cell) const {
  return bounds_.Contains(cell) ? slots_[IndexOf(cell)].value : kNoTile;
}

const TileKind* Tilemap::GetTile(Cell cell) const {
  const std::uint32_t value = GetTileValue(cell);
  return value == kNoTile ? nullptr : KindOf(value);
}

GameObject* Tilemap::GetCellObject(Cell cell) const {
  return bounds_.Contains(cell) ? slots_[IndexOf(cell)].object.get() : nullptr;
}

void Tilemap::Refresh() {
  ++changeCount_;
  if (auto* collider = GetComponent<TilemapCollider>()) collider->Rebuild();
}

Cell Tilemap::LocalToCell(Vec2 local) const {
  const Vec2 size = cellSize();
  return {CellIndex(local.x, size.x), CellIndex(local.y, size.y)};
}

Cell Tilemap::WorldToCell(Vec3 world) const {
  return LocalToCell(WorldToLocal(world).xy());
}

Vec2 Tilemap::CellToLocal(Cell cell) const {
  const Vec2 size = cellSize();
  return {static_cast<float>(cell.x) * size.x, static_cast<float>(cell.y) * size.y};
}

Vec2 Tilemap::GetCellCenterLocal(Cell cell) const {
  const Vec2 size = cellSize();
  return {(static_cast<float>(cell.x) + 0.5f) * size.x, (static_cast<float>(cell.y) + 0.5f) * size.y};
}

Vec3 Tilemap::GetCellCenterWorld(Cell cell) const {
  return LocalToWorld(GetCellCenterLocal(cell));
}

Vec3 Tilemap::LocalToWorld(Vec3 local) const {
  return transform().TransformPoint(local);
}

Vec3 Tilemap::WorldToLocal(Vec3 world) const {
  return transform().InverseTransformPoint(world);
}

}  // namespace orv
