/*
 * Loads sounds from the content packs by entry name and keeps them in one shared cache.
 */
#include "platform/audio/ClipCache.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ContentPacks.h"
#include "platform/content/PackCache.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

AudioClipPtr Read(std::string_view entry) {
  const auto bytes = ContentPacks::ReadBytes(entry);
  if (!bytes) {
    Log::Warn() << "no sound \"" << entry << "\" in the content packs";
    return nullptr;
  }
  // The clip owns its bytes, so the pack's are copied.
  return AudioClip::FromWav(std::string(entry), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
}

}  // namespace

AudioClipPtr ClipCache::Load(std::string_view entry) {
  // Created at the first call, which the language makes thread-safe.
  static PackCache<const AudioClip> kept;
  return kept.Get(entry, Read);
}

}  // namespace orv
