#pragma once

#include <vector>

#include "menus/GRIVRectBase.h"

namespace orv {

// The picture-map list's first position: the best-rated of the maps with stars (the later one on a tie) in
// the middle.
class GRIVRectMapNice : public GRIVRectBase {
 public:
  float cellSize = 250;
  int startingItem = 0;

  // The item placed in the middle for these stars.
  static int CentredItem(const std::vector<int>& stars, int startingItem);

 protected:
  void _UpdateRect() override;
  // The stars of the list's items.
  virtual std::vector<int> _Stars() const;
};

}  // namespace orv
