#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orv {

// A content pack that could not be made available or opened at start-up.
struct PackFailure {
  std::string pack;            // "gameplay"
  std::filesystem::path file;  // where it was looked for
  std::string reason;          // "is missing", "cannot be opened: ..."

  // What the player reads: the broken packs, then how to repair the install.
  static std::vector<std::string> Explain(const std::vector<PackFailure>& failures);
};

}  // namespace orv
