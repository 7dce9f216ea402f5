#include "match/BattleAssets.h"

#include <string>

#include "platform/content/ContentPacks.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteSheet.h"

namespace orv {

BattleAssets BattleAssets::Load(Engine& engine) {
  BattleAssets assets;
  auto* render = engine.GetSystem<RenderSystem>();
  SpriteLibrary& library = render ? render->sprites() : *assets.own_;
  assets.library_ = &library;
  for (std::string_view name : kSheets) {
    if (library.FindSheet(name)) continue;
    const std::string base = "sprites/" + std::string(name);
    const auto atlas = ContentPacks::ReadText(base + ".atlas.json");
    const auto image = ContentPacks::ReadBytes(base + ".png");
    if (!atlas || !image) {
      Log::Warn() << "the content packs hold no sprite sheet \"" << name << "\"";
      continue;
    }
    library.Add(SpriteSheet::Load(std::string(name), *atlas, *image));
  }
  return assets;
}

Sprite BattleAssets::sprite(std::string_view name) const {
  const Sprite* found = library_->FindSprite(name);
  return found ? *found : Sprite{};
}

SpriteAnimationClip BattleAssets::clip(std::string_view name) const {
  const SpriteAnimationClip* found = library_->FindAnimation(name);
  return found ? *found : SpriteAnimationClip{};
}

Sprite BattleAssets::tankPicture(std::string_view colour, int level) const {
  return sprite("tank_" + std::string(colour) + "_" + std::to_string(level) + "_up_0");
}

SpriteAnimationClip BattleAssets::tankTrack(std::string_view colour, int level) const {
  return clip("tank_" + std::string(colour) + "_" + std::to_string(level) + "_up");
}

}  // namespace orv
