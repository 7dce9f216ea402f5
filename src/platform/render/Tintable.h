#pragma once

#include "platform/core/Vector.h"

namespace orv {

// Anything drawn with a tint (sprite renderers, UI images and texts): what colour tweens and animations
// change.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace orv
