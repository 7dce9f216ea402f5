#pragma once

#include "battlefield/GRIVCellObject.h"

namespace orv {

// On every steel cell object: the block (0 to 168) it belongs to.
class GRIVSteel : public GRIVCellObject {
 public:
  int IndexSteel() const { return _indexSteel; }
  void SetIndexSteel(int index) { _indexSteel = index; }

 private:
  int _indexSteel = 0;
};

}  // namespace orv
