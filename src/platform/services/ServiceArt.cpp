#include "platform/services/ServiceArt.h"

#include <string>

#include "platform/content/ContentPacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteSheet.h"
#include "platform/ui/Image.h"

namespace orv {

namespace {

void LoadMissingSheets(SpriteLibrary& library) {
  for (const std::string_view name : ServiceArt::kSheets) {
    if (library.FindSheet(name)) continue;
    const std::string base = "sprites/" + std::string(name);
    const auto atlas = ContentPacks::ReadText(base + ".atlas.json");
    const auto image = ContentPacks::ReadBytes(base + ".png");
    if (!atlas || !image) continue;
    if (auto sheet = SpriteSheet::Load(std::string(name), *atlas, *image)) {
      library.Add(std::move(sheet));
    } else {
      Log::Warn() << "the sprite sheet \"" << name << "\" of the content packs cannot be read";
    }
  }
}

}  // namespace

ServiceArt::ServiceArt(Engine& engine) {
  auto* render = engine.GetSystem<RenderSystem>();
  if (!render) return;
  LoadMissingSheets(render->sprites());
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
    image.type = Image::Type::Simple;
    image.SetColor(fallback);
    return;
  }
  image.type = found.border.any() ? Image::Type::Sliced : Image::Type::Simple;
  image.SetSprite(std::move(found));
}

}  // namespace orv
