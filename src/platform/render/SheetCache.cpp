#include "platform/render/SheetCache.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/content/ContentPacks.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

struct Kept {
  std::mutex lock;
  std::uint64_t packChanges = 0;
  std::map<std::string, std::shared_ptr<const SpriteSheet>, std::less<>> sheets;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

std::shared_ptr<const SpriteSheet> Read(std::string_view name) {
  const std::string base = "sprites/" + std::string(name);
  const auto atlas = ContentPacks::ReadText(base + ".atlas.json");
  const auto image = ContentPacks::ReadBytes(base + ".png");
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
  Kept& kept = TheKept();
  const std::scoped_lock hold(kept.lock);
  if (const std::uint64_t changes = ContentPacks::changes(); changes != kept.packChanges) {
    kept.sheets.clear();
    kept.packChanges = changes;
  }
  if (const auto found = kept.sheets.find(name); found != kept.sheets.end()) return found->second;
  auto sheet = Read(name);
  if (sheet) kept.sheets.emplace(std::string(name), sheet);
  return sheet;
}

}  // namespace orv
