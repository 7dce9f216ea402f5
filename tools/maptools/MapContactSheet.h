#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/codec/RgbaImage.h"
#include "platform/render/Font.h"

namespace orv::maptools {

// Map pictures side by side in rows, each with its label below, under a title: for looking at many maps at
// once.
class MapContactSheet {
 public:
  struct Entry {
    std::string label;
    RgbaImage picture;
  };

  static RgbaImage Compose(const std::string& title, const std::vector<Entry>& entries, int columns,
                           const FontPtr& font);
  // Writes a picture as PNG; throws std::runtime_error when it cannot.
  static void Write(const RgbaImage& picture, const std::filesystem::path& path);
};

}  // namespace orv::maptools
