#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace orv::maptools {

// Pictures of map files as the game shows them: each ".json" map file of a folder, in name order, is loaded
// into the real battle scene as an own map, off screen at 1280 × 720, and the first frame is written as
// "<file name>.png" (Map_1.json gives Map_1.json.png). The game's content packs come from `appFolder`; a
// profile of its own, in a temporary folder, takes the run's writes.
class MapPhotographer {
 public:
  static constexpr int resWidth = 1280;
  static constexpr int resHeight = 720;

  // Returns how many pictures were written; a missing folder or a picture that cannot be written throws.
  static int Photograph(const std::filesystem::path& folder, const std::filesystem::path& out,
                        const std::filesystem::path& appFolder,
                        const std::function<void(const std::string&)>& progress);
};

}  // namespace orv::maptools
