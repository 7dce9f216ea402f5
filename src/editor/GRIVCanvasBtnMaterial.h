#pragma once

#include "editor/GRIVCanvasBtnBase.h"
#include "editor/MaterialBtn.h"

namespace orv {

// A material button of the editor (a terrain or the eraser).
class GRIVCanvasBtnMaterial : public GRIVCanvasBtnBase {
 public:
  MaterialBtn _materialBtn{};
};

}  // namespace orv
