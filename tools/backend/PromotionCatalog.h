#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::backend_tool {

// One game the server promotes, from "<game>.json" in the catalog folder; its picture is a file beside it.
struct PromotedGame {
  std::string GameName;
  std::string Description;
  std::string LinkAndroid;
  std::string Image;  // a plain file name in the folder
};

// The games of a folder, in file-name order. A JSON file without a "GameName", with an "Image" that is not a
// plain file name of the folder, or that does not read is left out with a line on standard error.
class PromotionCatalog {
 public:
  static PromotionCatalog LoadFolder(const std::filesystem::path& folder);

  const std::vector<PromotedGame>& games() const { return games_; }
  // The picture file of a name that one of the games gives as its Image; nothing for any other name.
  std::optional<std::filesystem::path> PictureFile(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  std::vector<PromotedGame> games_;
};

}  // namespace orv::backend_tool
