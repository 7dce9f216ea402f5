/*
 * Keeps sheets in the order they were added and searches them from the newest back, returning the
 * first sprite or clip that matches.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>

namespace orv {

void SpriteLibrary::Add(std::shared_ptr<const SpriteSheet> sheet) {
  if (!sheet) return;
  // Removing first keeps sheet names unique and moves a replaced sheet to the end, where it wins
  // name clashes.
  Remove(sheet->name());
  sheets_.push_back(std::move(sheet));
}

void SpriteLibrary::Remove(std::string_view sheetName) {
  std::erase_if(sheets_, [&](const auto& s) { return s->name() == sheetName; });
}

// The library's shared pointer owns the result, so callers must not use it after the sheet is
// removed unless they hold the sheet too.
const SpriteSheet* SpriteLibrary::FindSheet(std::string_view sheetName) const {
  const auto it =
      std::find_if(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s->name() == sheetName; });
  return it == sheets_.end() ? nullptr : it->get();
}

const Sprite* SpriteLibrary::FindSprite(std::string_view name) const {
  for (auto it = sheets_.rbegin(); it != sheets_.rend(); ++it) {
    if (const Sprite* s = (*it)->FindSprite(name)) return s;
  }
  return nullptr;
}

const SpriteAnimationClip* SpriteLibrary::FindAnimation(std::string_view name) const {
  for (auto it = sheets_.rbegin(); it != sheets_.rend(); ++it) {
    if (const SpriteAnimationClip* c = (*it)->FindAnimation(name)) return c;
  }
  return nullptr;
}

}  // namespace orv
