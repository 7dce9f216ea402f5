#pragma once

#include <filesystem>
#include <string>

namespace orv {

// Moving own maps in and out of the game: a saved slot's map written to a file, and a map file taken into
// the next free slot. An imported file must lie in the data folder (its links followed), be a regular file
// of at most a mebibyte, and keep the map rules of own maps; anything else is refused with a message that
// names what is wrong, and nothing is written.
class OwnMapTransfer {
 public:
  struct Result {
    bool ok = false;
    std::string message;
  };

  // The folder of the data folder that the import button reads.
  static std::filesystem::path ImportFolder();

  // Writes the map of slot `slot` (1 = the first) to `file`.
  static Result Export(int slot, const std::filesystem::path& file);
  // Reads `file` into a new own map file listed in the next free slot, with 0 stars.
  static Result Import(const std::filesystem::path& file);
  // Imports every ".json" file of the import folder, in name order, removing each one taken; stops at the
  // first refusal. The message says how many came in, or why the refused one did not.
  static Result ImportFolderFiles();
};

}  // namespace orv
