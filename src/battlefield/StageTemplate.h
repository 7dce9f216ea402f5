#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace orv {

class TileSet;

// The battlefield template ("the stage"): the grid at the battlefield's place, its tile layers in the order
// the map records and tile damage walk them ("Snow", "Brick", "Brick + Eagle", "Water", "Steel", "Forest"),
// then the field's floor ("Background"), the outer wall ("Wall", tagged "Wall") and the headquarters
// ("Eagle").
struct StageTemplate {
  struct Looks {
    Sprite eagleLife;
    Sprite eagleDie;
    std::vector<std::string> waterFrames;  // the water's shimmer, sprite names
  };

  // The tile set every layer of the stage shares: tile ids 0 to 9 with their pictures and colliders; snow
  // names its cell object, the other cell objects are given by the map manager.
  static std::shared_ptr<TileSet> MakeTileSet();
  static Template Make(std::shared_ptr<TileSet> tiles, Looks looks);
};

}  // namespace orv
