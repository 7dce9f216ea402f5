#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/SpriteSheet.h"

namespace orv {

// The loaded sheets, searched by sprite or animation name (the tile renderer finds tile pictures this way).
// A later sheet's name wins over an earlier one's.
class SpriteLibrary {
 public:
  void Add(std::shared_ptr<const SpriteSheet> sheet);
  void Remove(std::string_view sheetName);
  void Clear() { sheets_.clear(); }

  const SpriteSheet* FindSheet(std::string_view sheetName) const;
  const Sprite* FindSprite(std::string_view name) const;
  const SpriteAnimationClip* FindAnimation(std::string_view name) const;
  std::size_t sheetCount() const { return sheets_.size(); }
  const std::vector<std::shared_ptr<const SpriteSheet>>& sheets() const { return sheets_; }

 private:
  std::vector<std::shared_ptr<const SpriteSheet>> sheets_;
};

}  // namespace orv
