#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace orv {

// A frame-list animation: sprites shown one after another at a fixed rate.
struct SpriteAnimationClip {
  std::string name;
  std::vector<Sprite> frames;
  float fps = 12;
  bool loop = true;

  float duration() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
  // The frame shown `seconds` after the start: looping clips wrap, others hold their last frame.
  const Sprite* FrameAt(float seconds) const;
};

}  // namespace orv
