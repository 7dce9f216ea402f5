/*
 * Draws the map icons and packs them into sprite sheets, each a PNG with a JSON atlas that gives
 * the place of every icon by name. Write asks the two callbacks for full-size pictures, shrinks
 * each at once so that only the small icons are held, and hands one sheet's worth at a time to
 * WriteSheet. The list from SheetNames sets the sheet order: the campaign sheets first and the
 * picture-map sheet last, which Write relies on when it picks a name.
 */
#include "MapIconSheets.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "MapContactSheet.h"
#include "platform/files/Files.h"

namespace orv::maptools {

namespace {

constexpr int kGap = 2;  // transparent pixels between icons
constexpr int kColumns = 10;

struct Icon {
  std::string name;
  RgbaImage picture;
};

// Packs icons row by row into square cells. The first icon's width sets the cell size for all, so
// the list must not be empty and the icons must share one square size.
void WriteSheet(const std::string& name, const std::vector<Icon>& icons, const std::filesystem::path& out) {
  const int cell = icons.front().picture.width + kGap;
  const int columns = std::min(kColumns, static_cast<int>(icons.size()));
  // 85 icons in 10 columns need (85 + 9) / 10 = 9 rows; a list shorter than 10 makes a single row
  // of just its own length.
  const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
  RgbaImage sheet(columns * cell, rows * cell);
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const RgbaImage& picture = icons[i].picture;
    const int x0 = static_cast<int>(i) % columns * cell;
    const int y0 = static_cast<int>(i) / columns * cell;
    for (int y = 0; y < picture.height; ++y) {
      // Copies one pixel row of the icon, 4 bytes a pixel. The gap at the right and bottom of the
      // cell is left as the new sheet had it.
      std::copy_n(picture.At(0, y), picture.width * 4, sheet.At(x0, y0 + y));
    }
    // The size recorded is the icon's own, without the gap, so the gap doesn't become part of the
    // sprite.
    sprites[icons[i].name] = {{"x", x0}, {"y", y0}, {"w", picture.width}, {"h", picture.height}};
  }
  MapContactSheet::Write(sheet, out / (name + ".png"));
  const nlohmann::ordered_json atlas = {{"image", name + ".png"},
                                        {"pixelsPerUnit", 100},
                                        {"sprites", sprites},
                                        {"animations", nlohmann::ordered_json::object()}};
  std::error_code error;
  if (!Files::WriteAllText(out / (name + ".atlas.json"), atlas.dump(1) + "\n", error)) {
    throw std::runtime_error("cannot write " + (out / (name + ".atlas.json")).string() + ": " +
                             error.message());
  }
}

}  // namespace

int MapIconSheets::MapNumberOfIcon(int icon) {
  // Maps 36 to 70 have no icon: icon 34 shows map 35, icon 35 shows map 71, and icon 384 shows map
  // 420.
  return icon < 35 ? icon + 1 : icon + 36;
}

std::vector<std::string> MapIconSheets::SheetNames() {
  std::vector<std::string> names;
  for (int first = 0; first < kCampaignIcons; first += kIconsPerSheet) {
    // The starts 0, 100, 200 and 300 give the numbers 1 to 4.
    names.push_back("mapicons_" + std::to_string(first / kIconsPerSheet + 1));
  }
  names.push_back("niceicons");
  return names;
}

RgbaImage MapIconSheets::Shrunk(const RgbaImage& picture, int size) {
  RgbaImage small(size, size);
  const double stepX = static_cast<double>(picture.width) / size;
  const double stepY = static_cast<double>(picture.height) / size;
  for (int y = 0; y < size; ++y) {
    // Each edge is rounded to the nearest source pixel, and the end of one block is the start of
    // the next, so no pixel is skipped or counted twice when shrinking. From 448 to 140 the step
    // is 3.2 and the first blocks are 3, 3 and 4 pixels high. The max keeps a block at least one
    // pixel high.
    const int y0 = static_cast<int>(y * stepY + 0.5),
              y1 = std::max(y0 + 1, static_cast<int>((y + 1) * stepY + 0.5));
    for (int x = 0; x < size; ++x) {
      const int x0 = static_cast<int>(x * stepX + 0.5),
                x1 = std::max(x0 + 1, static_cast<int>((x + 1) * stepX + 0.5));
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int sy = y0; sy < y1; ++sy) {
          for (int sx = x0; sx < x1; ++sx) sum += picture.At(sx, sy)[channel];
        }
        // Divides by the real area of this block, since blocks can differ in size; the mean is
        // rounded down.
        small.At(x, y)[channel] = static_cast<std::uint8_t>(sum / ((y1 - y0) * (x1 - x0)));
      }
    }
  }
  return small;
}

void MapIconSheets::Write(const std::function<RgbaImage(int)>& paintCampaign,
                          const std::function<RgbaImage(int)>& paintPicture, const std::filesystem::path& out,
                          const std::function<void(const std::string&)>& progress) {
  std::filesystem::create_directories(out);
  const auto names = SheetNames();
  for (int first = 0; first < kCampaignIcons; first += kIconsPerSheet) {
    std::vector<Icon> icons;
    // The last campaign sheet stops at icon 384 and so holds 85 icons instead of 100.
    for (int icon = first; icon < std::min(first + kIconsPerSheet, kCampaignIcons); ++icon) {
      // The sprite name carries the icon index, while the painter is asked for the map number that
      // belongs to it.
      icons.push_back({"map_icon_" + std::to_string(icon),
                       Shrunk(paintCampaign(MapNumberOfIcon(icon)), kCampaignIconSize)});
    }
    const std::string& name = names[static_cast<std::size_t>(first / kIconsPerSheet)];
    WriteSheet(name, icons, out);
    progress(name + ": icons " + std::to_string(first) + " to " + std::to_string(first + icons.size() - 1));
  }
  std::vector<Icon> pictures;
  for (int number = 1; number <= kPictureIcons; ++number) {
    pictures.push_back(
        {"nice_icon_" + std::to_string(number), Shrunk(paintPicture(number), kPictureIconSize)});
  }
  WriteSheet(names.back(), pictures, out);
  progress(names.back() + ": picture maps 1 to 17");
}

}  // namespace orv::maptools
