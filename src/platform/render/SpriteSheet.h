#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// A packed sheet: one picture and an atlas (JSON) naming its sprites and frame animations:
//   {"image": "tanks.png", "pixelsPerUnit": 53.3333,
//    "sprites": {"name": {"x": 0, "y": 0, "w": 32, "h": 32, "pivotX": 0.5, "pivotY": 0.5,
//                         "border": [l, b, r, t], "pixelsPerUnit": 100}},
//    "animations": {"clip": {"frames": ["a", "b"], "fps": 12, "loop": false}}}
// x, y, w, h are image pixels from the top-left; pivot and border as in Sprite.
class SpriteSheet {
 public:
  // Reads an atlas and its picture. A sheet that cannot be read at all gives nullptr with a log line; single
  // sprites that fall outside the picture, and animation frames that name no sprite, are skipped with one.
  static std::shared_ptr<SpriteSheet> Load(std::string name, std::string_view atlasJson,
                                           std::span<const std::uint8_t> imageBytes);
  static std::shared_ptr<SpriteSheet> Create(std::string name, TexturePtr texture,
                                             std::string_view atlasJson);

  const std::string& name() const { return name_; }
  const std::string& imageName() const { return imageName_; }
  const TexturePtr& texture() const { return texture_; }
  const Sprite* FindSprite(std::string_view name) const;
  const SpriteAnimationClip* FindAnimation(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }
  const std::map<std::string, SpriteAnimationClip, std::less<>>& animations() const { return animations_; }

 private:
  std::string name_;
  std::string imageName_;
  TexturePtr texture_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::map<std::string, SpriteAnimationClip, std::less<>> animations_;
};

}  // namespace orv
