#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class Tilemap;

// The shovel's work on the stage: the ring of cells around the headquarters turns from bricks to steel and
// back. The ring of a rectangle is its first row and its first and last columns; rows run from the start y
// down to the end y, columns from the start x up to the end x.
class GRIVItemShovel : public Component {
 public:
  // Set when the stage is built.
  Ref<Tilemap> _tileMapBrickEagle;
  Ref<Tilemap> _tileMapSteel;
  Cell steelStart{-2, -10};
  Cell steelEnd{1, -12};
  Cell brickStart{-4, -19};
  Cell brickEnd{3, -24};

  // Hides the "Brick + Eagle" layer and puts steel on the eight ring cells of the steel rectangle.
  void SwitchBrickToSteel();
  // Takes the steel away and shows the bricks again, filling every empty cell of the two-cell-thick brick
  // ring (bricks shot away before the shovel come back).
  void SwitchSteelToBrick();
  // World centres of the eight steel ring cells: rows from the top, cells from the left.
  std::vector<Vec2> GetLPosSteel() const;

 private:
  // The ring cells of a rectangle, `thickness` cells thick, in that order.
  static std::vector<Cell> _Ring(Cell start, Cell end, int thickness);
  void _GiveCellObjects(Tilemap& layer) const;
};

}  // namespace orv
