#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/SpriteSheet.h"

namespace orv::maptools {

// The sprite sheets and the font of a staging folder (<stage>/<pack>/sprites/<sheet>.png with its atlas,
// <stage>/duplicate/fonts/), loaded as the game loads them.
class StagedSprites {
 public:
  // Loads the named sheets ("duplicate/tiles", "gameplay/battle", ...) and DejaVu Sans. Throws
  // std::runtime_error naming the file that is missing or unreadable.
  static StagedSprites Load(const std::filesystem::path& stage, const std::vector<std::string>& sheets);

  // Throws std::runtime_error for a sprite that none of the sheets holds.
  const Sprite& Get(std::string_view name) const;
  const FontPtr& font() const { return font_; }

 private:
  std::vector<std::shared_ptr<SpriteSheet>> sheets_;
  FontPtr font_;
};

}  // namespace orv::maptools
