#include "platform/audio/ClipCache.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/content/ContentPacks.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

struct Kept {
  std::mutex lock;
  std::uint64_t packChanges = 0;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

AudioClipPtr Read(std::string_view entry) {
  const auto bytes = ContentPacks::ReadBytes(entry);
  if (!bytes) {
    Log::Warn() << "no sound \"" << entry << "\" in the content packs";
    return nullptr;
  }
  return AudioClip::FromWav(std::string(entry), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
}

}  // namespace

AudioClipPtr ClipCache::Load(std::string_view entry) {
  Kept& kept = TheKept();
  const std::scoped_lock hold(kept.lock);
  if (const std::uint64_t changes = ContentPacks::changes(); changes != kept.packChanges) {
    kept.clips.clear();
    kept.packChanges = changes;
  }
  if (const auto found = kept.clips.find(entry); found != kept.clips.end()) return found->second;
  AudioClipPtr clip = Read(entry);
  if (clip) kept.clips.emplace(std::string(entry), clip);
  return clip;
}

}  // namespace orv
