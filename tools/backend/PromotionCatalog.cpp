/*
 * Reads the promoted games from a folder once and then answers from memory. LoadFolder sorts the
 * JSON files and passes each to ReadGame, which returns a game or nothing; a refused file is
 * reported and the rest still load. PictureFile later maps a requested name to a path, but only
 * for names the loaded games carry.
 */
#include "PromotionCatalog.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace orv::backend_tool {

namespace {

// Without separators or a leading dot, the name cannot lead out of the folder it is joined to.
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

std::optional<PromotedGame> ReadGame(const std::filesystem::path& file) {
  std::ifstream in(file);
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  PromotedGame game;
  // A missing key and a value that is not a string both read as empty, so Description and
  // LinkAndroid are optional while GameName and Image are tested below.
  const auto text = [&json](const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  game.GameName = text("GameName");
  game.Description = text("Description");
  game.LinkAndroid = text("LinkAndroid");
  game.Image = text("Image");
  if (game.GameName.empty() || !PlainFileName(game.Image)) return std::nullopt;
  // Checked at loading only; a picture removed later is noticed when the server tries to open it.
  if (!std::filesystem::is_regular_file(file.parent_path() / game.Image)) return std::nullopt;
  return game;
}

}  // namespace

PromotionCatalog PromotionCatalog::LoadFolder(const std::filesystem::path& folder) {
  PromotionCatalog catalog;
  catalog.folder_ = folder;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error argument, a folder that cannot be opened gives an empty range and so an empty
  // catalog, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting fixes the order in which games are listed.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    if (auto game = ReadGame(file)) {
      catalog.games_.push_back(std::move(*game));
    } else {
      std::fprintf(stderr, "orvello_backend: %s left out: it needs a GameName and an Image file beside it\n",
                   file.string().c_str());
    }
  }
  return catalog;
}

std::optional<std::filesystem::path> PromotionCatalog::PictureFile(const std::string& name) const {
  // An exact match against the loaded names, so a requested path with ".." or a slash finds
  // nothing.
  const bool listed =
      std::any_of(games_.begin(), games_.end(), [&](const auto& g) { return g.Image == name; });
  if (!listed) return std::nullopt;
  return folder_ / name;
}

}  // namespace orv::backend_tool
