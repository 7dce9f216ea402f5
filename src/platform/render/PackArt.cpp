#include "platform/render/PackArt.h"

#include <string>

#include "platform/content/ContentPacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteSheet.h"

namespace orv {

void PackArt::LoadMissing(SpriteLibrary& library, std::span<const std::string_view> sheets) {
  for (const std::string_view name : sheets) {
    if (library.FindSheet(name)) continue;
    const std::string base = "sprites/" + std::string(name);
    const auto atlas = ContentPacks::ReadText(base + ".atlas.json");
    const auto image = ContentPacks::ReadBytes(base + ".png");
    if (!atlas || !image) {
      Log::Warn() << "the content packs hold no sprite sheet \"" << name << "\"";
      continue;
    }
    if (auto sheet = SpriteSheet::Load(std::string(name), *atlas, *image)) {
      library.Add(std::move(sheet));
    } else {
      Log::Warn() << "the sprite sheet \"" << name << "\" of the content packs cannot be read";
    }
  }
}

PackArt::PackArt(Engine& engine, std::span<const std::string_view> sheets) {
  SpriteLibrary* library = nullptr;
  if (auto* render = engine.GetSystem<RenderSystem>()) {
    library = &render->sprites();
  } else {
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
