#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/Cell.h"
#include "platform/tilemap/TileSet.h"

namespace orv {

// One layer of a tile grid: a rectangle of cells (its bounds), each empty or holding a tile value that its
// tile set maps to a kind. Cell (x, y) covers the local rectangle [x·w, (x+1)·w) × [y·h, (y+1)·h) of the
// layer's object, w × h being the cell size; the layer's transform places it in the world.
//
// Setting a tile whose kind has a cell object gives the cell its own copy, a child of the layer centred on
// the cell; erasing the tile or replacing it by another value destroys that copy. Setting a cell to the value
// it already holds keeps its copy (and makes one if it has none yet), so kinds may get a cell object after
// the tiles were written. A TilemapCollider on the same object turns the tiles into static boxes.
//
// Whoever draws the layer walks the used cells with ForEachTile and may cache the result while changeCount()
// and the layer's transform version stay the same. A reader that keeps what it read of the cells can ask
// which cells changed since the change count it read at (ForEachCellChangedSince) instead of reading all.
class Tilemap : public Component {
 public:
  static constexpr std::uint32_t kNoTile = 0xFFFFFFFFu;

  struct TileView {
    Cell cell;
    std::uint32_t value;
    const TileKind* kind;  // nullptr for a value the tile set does not know
    Vec3 center;           // world centre of the cell
    Vec2 size;             // world size of the cell
  };

  void SetTileSet(std::shared_ptr<TileSet> tileSet) { tileSet_ = std::move(tileSet); }
  const std::shared_ptr<TileSet>& tileSet() const { return tileSet_; }

  // The layer's own cell size if set, else that of the nearest Grid on its object or above, else 1 × 1.
  Vec2 cellSize() const;
  void SetCellSize(Vec2 size);

  // Setting a tile outside the bounds grows them; SetBounds replaces them, erasing the tiles outside.
  const CellBounds& bounds() const { return bounds_; }
  void SetBounds(const CellBounds& bounds);

  // Setting kNoTile erases.
  void SetTile(Cell cell, std::uint32_t value);
  void EraseTile(Cell cell);
  // The raw value, kNoTile for an empty cell or one outside the bounds.
  std::uint32_t GetTileValue(Cell cell) const;
  const TileKind* GetTile(Cell cell) const;
  bool HasTile(Cell cell) const { return GetTileValue(cell) != kNoTile; }
  GameObject* GetCellObject(Cell cell) const;
  int usedTileCount() const { return usedTiles_; }

  // Takes changed tile kinds into account: rebuilds the collider's boxes and tells renderers to redraw.
  void Refresh();
  // Grows with every change of tiles, bounds, cell size and with every refresh.
  std::uint64_t changeCount() const { return changeCount_; }

  // At least the last kKeptCellChanges tile changes are kept.
  static constexpr std::size_t kKeptCellChanges = 256;
  // Calls visit(Cell) for every cell whose tile was set, replaced or erased after changeCount() was `count`,
  // oldest first (a cell changed twice comes twice). Only tile values are listed: new bounds, a new cell size
  // and refreshes change no cell's value, though they count as changes. False, visiting nothing, when the
  // kept changes do not reach back to `count` (the reader reads every cell again) or `count` is ahead of
  // changeCount().
  template <class F>
  bool ForEachCellChangedSince(std::uint64_t count, F&& visit) const {
    if (count < cellChangesFrom_ || count > changeCount_) return false;
    const auto first =
        std::partition_point(cellChanges_.begin(), cellChanges_.end(),
                             [count](const CellChange& change) { return change.count <= count; });
    for (auto change = first; change != cellChanges_.end(); ++change) visit(change->cell);
    return true;
  }

  // The cell holding a local point: per axis floor((coordinate + 0.00001) / cell size), so that a point on a
  // cell's lower edge, give or take rounding, belongs to that cell.
  Cell LocalToCell(Vec2 local) const;
  Cell WorldToCell(Vec3 world) const;
  // The lower-left corner and the centre of a cell, in local space.
  Vec2 CellToLocal(Cell cell) const;
  Vec2 GetCellCenterLocal(Cell cell) const;
  Vec3 GetCellCenterWorld(Cell cell) const;
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  // Calls visit(const TileView&) for every used cell, rows from the bottom, cells from the left.
  template <class F>
  void ForEachTile(F&& visit) const {
    const Vec2 size = WorldCellSize();
    for (int y = bounds_.yMin; y <= bounds_.yMax; ++y) {
      for (int x = bounds_.xMin; x <= bounds_.xMax; ++x) {
        const Slot& slot = slots_[IndexOf({x, y})];
        if (slot.value == kNoTile) continue;
        visit(TileView{{x, y}, slot.value, KindOf(slot.value), GetCellCenterWorld({x, y}), size});
      }
    }
  }

 private:
  struct Slot {
    std::uint32_t value = kNoTile;
    Ref<GameObject> object;
  };

  // A tile change, with the change count it brought the layer to.
  struct CellChange {
    std::uint64_t count;
    Cell cell;
  };

  std::size_t IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.y - bounds_.yMin) * bounds_.width() + (cell.x - bounds_.xMin);
  }
  const TileKind* KindOf(std::uint32_t value) const;
  Vec2 WorldCellSize() const;
  void Reshape(const CellBounds& bounds);
  void Clear(Slot& slot);
  void MakeCellObject(Cell cell, Slot& slot, const TileKind& kind);
  void TellCollider(Cell cell);
  void CountCellChange(Cell cell);

  std::shared_ptr<TileSet> tileSet_;
  std::optional<Vec2> cellSize_;
  CellBounds bounds_;
  std::vector<Slot> slots_;
  int usedTiles_ = 0;
  std::uint64_t changeCount_ = 0;
  // Every tile change after the change count cellChangesFrom_, by growing count.
  std::vector<CellChange> cellChanges_;
  std::uint64_t cellChangesFrom_ = 0;
};

}  // namespace orv
