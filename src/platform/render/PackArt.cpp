/*
 * Looks up sprites and clips by name for scene builders. The constructor picks one library, loads
 * the sheets it lacks and keeps a pointer to it, which the later lookups go through; an unknown
 * name yields a default-constructed value.
 */
#include "platform/render/PackArt.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SheetCache.h"
#include "platform/render/SpriteLibrary.h"

namespace orv {

void PackArt::LoadMissing(SpriteLibrary& library, std::span<const std::string_view> sheets) {
  for (const std::string_view name : sheets) {
    if (library.FindSheet(name)) continue;
    if (auto sheet = SheetCache::Load(name)) library.Add(std::move(sheet));
  }
}

PackArt::PackArt(Engine& engine, std::span<const std::string_view> sheets) {
  SpriteLibrary* library = nullptr;
  if (auto* render = engine.GetSystem<RenderSystem>()) {
    library = &render->sprites();
  } else {
    // Held by shared_ptr so that a copy of this object, whose library_ points at the same library,
    // keeps it alive.
    own_ = std::make_shared<SpriteLibrary>();
    library = own_.get();
  }
  LoadMissing(*library, sheets);
  library_ = library;
}

Sprite PackArt::sprite(std::string_view name) const {
  const Sprite* found = library_->FindSprite(name);
  return found ? *found : Sprite{};
}

SpriteAnimationClip PackArt::clip(std::string_view name) const {
  const SpriteAnimationClip* found = library_->FindAnimation(name);
  return found ? *found : SpriteAnimationClip{};
}

}  // namespace orv
