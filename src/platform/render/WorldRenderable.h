#pragma once

#include "platform/core/Component.h"

namespace orv {

class Camera;
class Renderer;

// A component that draws itself in the world, seen through the cameras. Drawn in ascending sortingOrder, then
// farther first (larger z), then in creation order.
class WorldRenderable : public Component {
 public:
  WorldRenderable() { ListAs<WorldRenderable>(); }

  int sortingOrder = 0;
  virtual void Draw(const Camera& camera, Renderer& renderer) const = 0;
};

}  // namespace orv
