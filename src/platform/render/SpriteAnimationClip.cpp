/*
 * Picks the frame of a clip for a given time.
 */
#include "platform/render/SpriteAnimationClip.h"

#include <algorithm>
#include <cmath>

namespace orv {

const Sprite* SpriteAnimationClip::FrameAt(float seconds) const {
  if (frames.empty()) return nullptr;
  const auto count = static_cast<long long>(frames.size());
  long long index = fps > 0 ? static_cast<long long>(std::floor(std::max(seconds, 0.0f) * fps)) : 0;
  // With 5 frames at 12 fps, 0.5 s gives index 6, which loops to 1 or holds at 4.
  index = loop ? index % count : std::min(index, count - 1);
  return &frames[static_cast<std::size_t>(index)];
}

}  // namespace orv
