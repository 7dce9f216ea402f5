#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

class Engine;
class SpriteLibrary;

// The sprite sheets that travel in the content packs (entry "sprites/<name>.png" beside
// "sprites/<name>.atlas.json"), for the scene builders: the sheets, read once for the run (SheetCache), are
// put into the render system's library (without a render system, into one of this object's own) and their
// sprites looked up by name.
class PackArt {
 public:
  // Adds each named sheet that the library does not hold yet. A sheet missing from the packs, or unreadable,
  // is logged and left out.
  static void LoadMissing(SpriteLibrary& library, std::span<const std::string_view> sheets);

  PackArt(Engine& engine, std::span<const std::string_view> sheets);

  // None when no loaded sheet holds the name.
  Sprite sprite(std::string_view name) const;
  SpriteAnimationClip clip(std::string_view name) const;

 private:
  std::shared_ptr<SpriteLibrary> own_;
  const SpriteLibrary* library_ = nullptr;
};

}  // namespace orv
