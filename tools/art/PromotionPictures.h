#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::art {

// The pictures of the promotion server's games. Each "<game>.json" of the folder that names a "Cover" (an
// index of the game covers) and an "Image" (a plain file name ending ".png", ".jpg" or ".jpeg") gets that
// cover, enlarged 4 times, written beside it in that format. Returns the files written; throws on a JSON
// file that does not read or names no usable cover or image.
std::vector<std::filesystem::path> WritePromotionPictures(const std::filesystem::path& folder);

}  // namespace orv::art
