#pragma once

#include <string>

#include "platform/core/Vector.h"
#include "platform/render/Texture.h"

namespace orv {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// Nine-slice borders in pixels.
struct SpriteBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
  constexpr bool any() const { return left || bottom || right || top; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture with an origin and a scale: what sprite renderers and UI images show. A value
// type; a default-made sprite is "none".
struct Sprite {
  TexturePtr texture;
  std::string name;
  PixelRect rect;             // in texture pixels, y from the top
  Vec2 pivot{0.5f, 0.5f};     // origin as a fraction of the size, from the bottom-left corner
  float pixelsPerUnit = 100;  // texture pixels per world unit
  SpriteBorder border;

  explicit operator bool() const { return texture != nullptr; }
  // Size in world units.
  Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect && name == o.name; }

  // A sprite showing a whole texture.
  static Sprite Whole(TexturePtr texture, std::string name = {}, float pixelsPerUnit = 100);
};

}  // namespace orv
