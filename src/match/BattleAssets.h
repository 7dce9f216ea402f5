#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/PackArt.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

class Engine;

// The pictures of the battle scene, from the sprite sheets in the content packs, for the scene builder. The
// sheets are loaded once into the render system's library, where the tile renderer finds the tile pictures by
// name (without a render system, into one of its own). Without packs (or without a sheet) lookups give "none"
// and the scene still builds, unseen.
class BattleAssets {
 public:
  // The sheets the battle draws from.
  static constexpr std::string_view kSheets[] = {"tanks", "tiles", "battle", "backgrounds", "ui", "hud"};

  static BattleAssets Load(Engine& engine) { return BattleAssets(engine); }

  const PackArt& art() const { return art_; }
  Sprite sprite(std::string_view name) const { return art_.sprite(name); }
  SpriteAnimationClip clip(std::string_view name) const { return art_.clip(name); }
  // The pictures and the track animation of a tank ("player", "grey", "green", "red", "laser") at a level
  // 1 to 4, facing up.
  Sprite tankPicture(std::string_view colour, int level) const;
  SpriteAnimationClip tankTrack(std::string_view colour, int level) const;

 private:
  explicit BattleAssets(Engine& engine) : art_(engine, kSheets) {}

  PackArt art_;
};

}  // namespace orv
