#pragma once

#include <memory>
#include <string_view>

#include "platform/render/SpriteSheet.h"

namespace orv {

// The sprite sheets of the content packs (entry "sprites/<name>.png" beside "sprites/<name>.atlas.json"),
// each read once and then kept for the rest of the run: a scene built again (every battle builds its own)
// gets the same sheets without reading the atlas and the picture's header again. Sheets are immutable, so
// every scene and engine may share them. Class-level, like the packs; a change of the packs drops what was
// kept. Any thread.
class SheetCache {
 public:
  // The named sheet; nullptr, with a log line, when the packs hold no such sheet or it cannot be read (asked
  // again, it is looked for again).
  static std::shared_ptr<const SpriteSheet> Load(std::string_view name);
};

}  // namespace orv
