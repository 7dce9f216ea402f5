#pragma once

#include "battlefield/GRIVCellObject.h"

namespace orv {

// On every brick piece's cell object: the block (0 to 168) it belongs to, set when tile damage indexes the
// battlefield.
class GRIVBrick : public GRIVCellObject {
 public:
  int IndexBrick() const { return _indexBrick; }
  void SetIndexBrick(int index) { _indexBrick = index; }

 private:
  int _indexBrick = 0;
};

}  // namespace orv
