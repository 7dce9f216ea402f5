/*
 * Draws cover pictures for a folder of game descriptions and puts them beside the JSON files. The
 * JSON files are gathered and sorted, and those with a Cover have both values checked before the
 * cover is enlarged, encoded by the name's ending and written. The first failure throws and ends
 * the run, so pictures written before it stay on disk.
 */
#include "PromotionPictures.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "GameCovers.h"
#include "platform/codec/Jpeg.h"
#include "platform/codec/Png.h"
#include "platform/files/Files.h"

namespace orv::art {

namespace {

constexpr int kPromotionScale = 4;

// With no slash, backslash or colon allowed and no leading dot, folder / name stays directly
// inside the folder.
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

// The endings are matched in lower case: "a.PNG" passes PlainFileName but throws here.
std::vector<std::uint8_t> Encode(const RgbaImage& image, const std::string& name) {
  if (name.ends_with(".png")) return Png::Encode(image);
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return Jpeg::Encode(image, 92);
  throw std::runtime_error("promotion picture " + name + ": not .png, .jpg or .jpeg");
}

}  // namespace

std::vector<std::filesystem::path> WritePromotionPictures(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") entries.push_back(entry.path());
  }
  std::sort(entries.begin(), entries.end());
  std::vector<std::filesystem::path> written;
  for (const auto& file : entries) {
    std::ifstream in(file);
    const nlohmann::json game = nlohmann::json::parse(in, nullptr, false);
    // Parsing without exceptions yields a discarded value for broken JSON. That is not an object,
    // so such a file is passed over like one without a Cover.
    if (!game.is_object() || !game.contains("Cover")) continue;
    const auto cover = game.value("Cover", -1);
    const auto image = game.value("Image", std::string());
    // A missing Image has been read as an empty string, which PlainFileName refuses.
    if (cover < 0 || static_cast<std::size_t>(cover) >= kGameCoverCount || !PlainFileName(image)) {
      throw std::runtime_error(file.string() + ": needs a Cover 0.." + std::to_string(kGameCoverCount - 1) +
                               " and a plain Image file name");
    }
    const auto bytes =
        Encode(GameCover(static_cast<std::size_t>(cover)).Scaled(kPromotionScale).Image(), image);
    std::error_code error;
    if (!Files::WriteAllBytes(folder / image, bytes, error)) {
      throw std::runtime_error("cannot write " + (folder / image).string() + ": " + error.message());
    }
    written.push_back(folder / image);
  }
  return written;
}

}  // namespace orv::art
