#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// A keyframed animation of an object: any of its local scale, local position, tint and sprite frames, over
// `length` seconds. Values between keys are linear; before the first key and after the last they hold.
struct AnimationClip {
  template <class T>
  struct Key {
    float time;
    T value;
  };

  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<Key<Vec3>> scale;
  std::vector<Key<Vec3>> position;
  std::vector<Key<Color>> color;
  SpriteAnimationClip frames;  // empty: the sprite is left alone
};

}  // namespace orv
