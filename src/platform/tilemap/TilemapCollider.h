#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class Tilemap;
struct TileKind;

// The tiles of the Tilemap on the same object as static boxes: every cell whose kind asks for a box collider
// is covered, kept in step as tiles are set and erased. Neighbouring cells of a row share one box, so a full
// layer costs the physics one box per row and bodies slide along walls without catching on inner edges. The
// boxes are on the layer object's physics layer and contact events name this collider. Changed rows are
// rebuilt when the physics next needs them, once however many of their cells changed.
class TilemapCollider : public Collider2D {
 protected:
  void Awake() override;

 private:
  friend class Tilemap;
  using Run = std::pair<int, int>;  // first and last x of neighbouring solid cells

  void TileChanged(Cell cell);
  void Rebuild();
  void UpdateBoxes() override;
  void RebuildRow(const Tilemap& tilemap, int y);
  // Per tile value of the layer's set: does its kind ask for a box?
  static void ReadKinds(const Tilemap& tilemap, std::vector<bool>& solid);
  void QueueEveryRow(const Tilemap& tilemap);

  std::unordered_map<int, std::vector<Run>> rows_;
  std::vector<int> changedRows_;  // may repeat rows; sorted and made unique at the update
  std::vector<Run> rowRuns_;      // the runs of the row being read, kept to reuse its memory
  Vec2 builtCellSize_;            // the cell size the boxes in rows_ were made for
  std::vector<bool> kindsRead_;   // ReadKinds at the last update
  std::vector<bool> kindsNow_;    // the same, read again at this update
  bool rowsMatchKinds_ = false;   // every row was read with kindsRead_
  bool refreshed_ = false;        // the layer was refreshed since the last update
};

}  // namespace orv
