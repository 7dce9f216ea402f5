#pragma once

#include <string>

#include "platform/core/Template.h"

namespace orv {

enum class TileColliderKind {
  None,
  Box,  // a static box filling the cell, when the layer has a TilemapCollider
};

// What a tile value stands for. Kinds are shared by every cell and layer that uses them and may be changed at
// run time: a change reaches a cell when it is set again (its cell object) or its layer is refreshed (its
// collider, its picture).
struct TileKind {
  // Looked up by name in the loaded sprite sheets by whoever draws the layer.
  std::string sprite;
  // When set, every cell of this kind gets its own copy, centred on the cell, as a child of the layer.
  Template cellObject;
  TileColliderKind collider = TileColliderKind::None;
};

}  // namespace orv
