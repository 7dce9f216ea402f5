#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/codec/RgbaImage.h"

namespace orv::maptools {

// The map icons of the selection screen as sprite sheets for the menu's pack: campaign icons "map_icon_<i>"
// (i = 0 … 384: icons 0 to 34 show Map_1 … Map_35, icon i from 35 on shows Map_(i + 36), the numbering the
// selection screen uses) and picture-map icons "nice_icon_<n>" (n = 1 … 17).
class MapIconSheets {
 public:
  static constexpr int kCampaignIcons = 385;
  static constexpr int kPictureIcons = 17;
  static constexpr int kCampaignIconSize = 112;
  static constexpr int kPictureIconSize = 140;
  static constexpr int kIconsPerSheet = 100;

  // The campaign map number an icon shows.
  static int MapNumberOfIcon(int icon);
  // The names of the sheets written, without extension: mapicons_1 … mapicons_4, niceicons.
  static std::vector<std::string> SheetNames();

  // A picture shrunk to size × size, each pixel the mean of the pixels whose centres it covers.
  static RgbaImage Shrunk(const RgbaImage& picture, int size);

  // Draws every icon with `paintCampaign(mapNumber)` and `paintPicture(number)` (full-size map pictures) and
  // writes <name>.png and <name>.atlas.json for each sheet into `out`; `progress` hears one line a sheet.
  static void Write(const std::function<RgbaImage(int)>& paintCampaign,
                    const std::function<RgbaImage(int)>& paintPicture, const std::filesystem::path& out,
                    const std::function<void(const std::string&)>& progress);
};

}  // namespace orv::maptools
