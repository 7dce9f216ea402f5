/*
 * Cycles one tile kind's sprite through a list of frames by the clock.
 */
#include "battlefield/TileKindAnimation.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/tilemap/TileSet.h"

namespace orv {

void TileKindAnimation::Update() {
  TileKind* kind = tiles ? tiles->Get(value) : nullptr;
  if (!kind || frames.empty() || fps <= 0) return;
  // At 4 fps, time 1.6 gives floor(6.4) = 6; with 4 frames that is frame 2.
  const auto frame = static_cast<std::size_t>(std::floor(time().time * fps)) % frames.size();
  kind->sprite = frames[frame];
}

}  // namespace orv
