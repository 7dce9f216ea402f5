#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/tilemap/Cell.h"

namespace orv {

struct TileKind;

// The tiles of the Tilemap on the same object as static boxes, one per cell whose kind asks for a box
// collider, kept in step as tiles are set and erased. The boxes are on the layer object's physics layer and
// contact events name this collider.
class TilemapCollider : public Collider2D {
 protected:
  void Awake() override;

 private:
  friend class Tilemap;
  void TileChanged(Cell cell, const TileKind* kind);
  void Rebuild();
};

}  // namespace orv
