/*
 * Looks up sprites and animations in the render system's library, which the constructor has filled
 * with missing sheets. Without a render system library_ stays null and lookups return nothing.
 */
#include "platform/services/ServiceArt.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/PackArt.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"

namespace orv {

ServiceArt::ServiceArt(Engine& engine) {
  auto* render = engine.GetSystem<RenderSystem>();
  if (!render) return;
  PackArt::LoadMissing(render->sprites(), kSheets);
  library_ = &render->sprites();
}

Sprite ServiceArt::sprite(std::string_view name) const {
  const Sprite* found = library_ ? library_->FindSprite(name) : nullptr;
  return found ? *found : Sprite{};
}

const SpriteAnimationClip* ServiceArt::animation(std::string_view name) const {
  return library_ ? library_->FindAnimation(name) : nullptr;
}

void ServiceArt::Paint(Image& image, std::string_view name, Color fallback) const {
  Sprite found = sprite(name);
  if (!found) {
    image.SetSprite({});
    // Resets an image that an earlier call made sliced.
    image.type = Image::Type::Simple;
    image.SetColor(fallback);
    return;
  }
  // The border is read before the sprite is moved from.
  image.type = found.border.any() ? Image::Type::Sliced : Image::Type::Simple;
  image.SetSprite(std::move(found));
}

}  // namespace orv
