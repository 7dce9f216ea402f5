#pragma once

#include <string_view>

#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

class Engine;
class Image;
class SpriteLibrary;

// The pictures of the screens that the local service layers draw (house ads, the leaderboard), from the
// shared sheets "ui", "tiles" and "tanks" of the content packs. The sheets are loaded into the render
// system's library at first use. Without a render system or packs every lookup finds nothing, and the screens
// still work, drawn as plain coloured rectangles.
class ServiceArt {
 public:
  static constexpr std::string_view kSheets[] = {"ui", "tiles", "tanks"};

  explicit ServiceArt(Engine& engine);

  // The named sprite, or none.
  Sprite sprite(std::string_view name) const;
  // The named animation, or none.
  const SpriteAnimationClip* animation(std::string_view name) const;
  // Gives the image the named sprite (sliced when it has borders), or the fallback colour without one.
  void Paint(Image& image, std::string_view name, Color fallback) const;

 private:
  const SpriteLibrary* library_ = nullptr;
};

}  // namespace orv
