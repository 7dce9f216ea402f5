#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv::maptools {

// Level numbers for a batch of new map files: the ".json" files directly in a folder, shuffled, numbered on
// from the levels that exist already.
class LevelNumbering {
 public:
  // The levels numbered so far (the table of the existing levels holds 280).
  static constexpr int kExistingLevels = 280;

  // The file names of the folder's ".json" files without the extension, in name order.
  static std::vector<std::string> GetFileLevelIndex(const std::filesystem::path& folder);
  // Shuffles in place: while n > 1, pick k from 0 to n - 1, take one from n and swap entries k and n.
  static void Shuffle(std::vector<std::string>& list);
  // {"281","Map_a"},{"282","Map_b"}, ... for the entries in order.
  static std::string Pairs(const std::vector<std::string>& names);
};

}  // namespace orv::maptools
