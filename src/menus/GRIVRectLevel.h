#pragma once

#include "menus/GRIVRectBase.h"

namespace orv {

class GRIVScrollSnapRect;

// The first page of a stage's map panel: the page of the last map that can be played before the first locked
// one (the last page once the stage's last map has stars).
class GRIVRectLevel : public GRIVRectBase {
 public:
  // Campaign indices of the panel's first and last map, and the panel's paging view; set when the scene is
  // built.
  int _minLevel = 1;
  int _maxLevel = 35;
  Ref<GRIVScrollSnapRect> _snapRect;

  static constexpr int kMapsPerPage = 10;
  static constexpr int kLastPage = 3;

  // The page the panel starts on for the stored progress.
  int StartingPage() const;

 protected:
  void _UpdateRect() override;
};

}  // namespace orv
