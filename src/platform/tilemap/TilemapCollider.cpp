#include "platform/tilemap/TilemapCollider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {

std::int64_t KeyOf(int y, int firstX) {
  return static_cast<std::int64_t>(static_cast<std::uint32_t>(y)) << 32 | static_cast<std::uint32_t>(firstX);
}

bool Solid(const Tilemap& tilemap, Cell cell) {
  const TileKind* kind = tilemap.GetTile(cell);
  return kind && kind->collider == TileColliderKind::Box;
}

}  // namespace

void TilemapCollider::Awake() {
  Rebuild();
}

void TilemapCollider::TileChanged(Cell cell) {
  changedRows_.push_back(cell.y);
  BoxesChanged();
}

// A refresh reads every row again only if a kind's collider changed since the rows were read: tile changes
// are queued as they happen, so a refresh after a brick is shot away costs nothing more.
void TilemapCollider::Rebuild() {
  if (!GetComponent<Tilemap>()) {
    ClearBoxes();
    rows_.clear();
    rowsMatchKinds_ = false;
    return;
  }
  refreshed_ = true;
  BoxesChanged();
}

void TilemapCollider::UpdateBoxes() {
  const Tilemap* tilemap = GetComponent<Tilemap>();
  if (tilemap) {
    ReadKinds(*tilemap, kindsNow_);
    if (refreshed_ && (!rowsMatchKinds_ || kindsNow_ != kindsRead_)) {
      QueueEveryRow(*tilemap);
      rowsMatchKinds_ = true;
    } else if (kindsNow_ != kindsRead_) {
      rowsMatchKinds_ = false;  // the rows read now see other kinds than the rest
    }
    kindsRead_.swap(kindsNow_);
    // Boxes built for another cell size all change, whether or not their runs do.
    if (tilemap->cellSize() != builtCellSize_) {
      for (const auto& [y, runs] : rows_) changedRows_.push_back(y);
      ClearBoxes();
      rows_.clear();
      builtCellSize_ = tilemap->cellSize();
    }
    // Rows bottom to top, each once, so that boxes are made in the same order however the changes came.
    std::sort(changedRows_.begin(), changedRows_.end());
    changedRows_.erase(std::unique(changedRows_.begin(), changedRows_.end()), changedRows_.end());
    for (const int y : changedRows_) RebuildRow(*tilemap, y);
  }
  changedRows_.clear();
  refreshed_ = false;
}

void TilemapCollider::ReadKinds(const Tilemap& tilemap, std::vector<bool>& solid) {
  solid.clear();
  const TileSet* tileSet = tilemap.tileSet().get();
  if (!tileSet) return;
  for (std::uint32_t value = 0; value < tileSet->size(); ++value) {
    const TileKind* kind = tileSet->Get(value);
    solid.push_back(kind && kind->collider == TileColliderKind::Box);
  }
}

void TilemapCollider::QueueEveryRow(const Tilemap& tilemap) {
  for (int y = tilemap.bounds().yMin; y <= tilemap.bounds().yMax; ++y) changedRows_.push_back(y);
  // Rows now outside the bounds lose their boxes.
  for (const auto& [y, runs] : rows_) changedRows_.push_back(y);
}

void TilemapCollider::RebuildRow(const Tilemap& tilemap, int y) {
  std::vector<Run>& runs = rowRuns_;
  runs.clear();
  const CellBounds& bounds = tilemap.bounds();
  for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
    if (!Solid(tilemap, {x, y})) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  // Only the runs that changed are rebuilt, so bodies touching the rest of the row keep their contacts.
  auto row = rows_.find(y);
  if (row == rows_.end()) {
    if (runs.empty()) return;
    row = rows_.try_emplace(y).first;
  }
  std::vector<Run>& old = row->second;
  for (const Run& run : old) {
    if (std::find(runs.begin(), runs.end(), run) == runs.end()) RemoveBox(KeyOf(y, run.first));
  }
  const Vec2 size = tilemap.cellSize();
  for (const Run& run : runs) {
    if (std::find(old.begin(), old.end(), run) != old.end()) continue;
    const float cells = static_cast<float>(run.second - run.first + 1);
    const Vec2 center{(static_cast<float>(run.first) + cells * 0.5f) * size.x,
                      (static_cast<float>(y) + 0.5f) * size.y};
    SetBox(KeyOf(y, run.first), {center, {cells * size.x, size.y}});
  }
  if (runs.empty()) {
    rows_.erase(row);
  } else {
    old = runs;
  }
}

}  // namespace orv
