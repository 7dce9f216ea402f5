/*
 * Turns a folder of map files into numbered table entries in three separate steps: list the names,
 * shuffle them, and print them as pairs. The caller runs the steps in that order, since Pairs
 * numbers the names by their place in the list.
 */
#include "LevelNumbering.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace orv::maptools {

std::vector<std::string> LevelNumbering::GetFileLevelIndex(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().stem().string());
  }
  // The order of directory iteration is unspecified; sorting gives the shuffle the same starting
  // list for the same files.
  std::sort(names.begin(), names.end());
  return names;
}

void LevelNumbering::Shuffle(std::vector<std::string>& list) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    // k may be the last entry itself, which then stays in place. Each round settles one entry at
    // the end, and lists of zero or one name are left alone.
    const int k = Random::Range(0, n);
    --n;
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
  }
}

std::string LevelNumbering::Pairs(const std::vector<std::string>& names) {
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The first name gets 280 + 1 = 281. Each pair ends with a comma, the last one too.
    line += "{\"" + std::to_string(kExistingLevels + 1 + static_cast<int>(i)) + "\",\"" + names[i] + "\"},";
  }
  return line;
}

}  // namespace orv::maptools
