#pragma once

namespace orv {

// Easing curves of tweens; OutQuad is the default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// Maps progress t in [0, 1] to eased progress; 0 and 1 map to exactly 0 and 1.
constexpr float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  return t;
}

}  // namespace orv
