/*
 * Hands a function-local cache the reader that builds a sheet from its two pack entries, the atlas
 * text and the PNG bytes.
 */
#include "platform/render/SheetCache.h"

#include <string>

#include "platform/content/ContentPacks.h"
#include "platform/content/PackCache.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

std::shared_ptr<const SpriteSheet> Read(std::string_view name) {
  const std::string base = "sprites/" + std::string(name);
  const auto atlas = ContentPacks::ReadText(base + ".atlas.json");
  const auto image = ContentPacks::ReadBytes(base + ".png");
  // Both entries are needed: an atlas without its picture, or the reverse, gives null.
  if (!atlas || !image) {
    Log::Warn() << "the content packs hold no sprite sheet \"" << name << "\"";
    return nullptr;
  }
  auto sheet = SpriteSheet::Load(std::string(name), *atlas, *image);
  if (!sheet) Log::Warn() << "the sprite sheet \"" << name << "\" of the content packs cannot be read";
  return sheet;
}

}  // namespace

std::shared_ptr<const SpriteSheet> SheetCache::Load(std::string_view name) {
  // Built on the first call; C++ makes that construction safe when several threads arrive
  // together.
  static PackCache<const SpriteSheet> kept;
  return kept.Get(name, Read);
}

}  // namespace orv
