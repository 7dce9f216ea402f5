/*
 * Builds the text for broken content packs, which the error screen both logs and shows.
 */
#include "battlefield/PackFailure.h"

#include "platform/content/ContentKeys.h"

namespace orv {

// The list must hold at least one failure, because the folder in the repair command comes from the
// first one's file. One failure gives five lines: headline, pack, blank, and two on repair.
// Overridden keys add a sixth.
std::vector<std::string> PackFailure::Explain(const std::vector<PackFailure>& failures) {
  std::vector<std::string> lines;
  lines.push_back(failures.size() == 1 ? "Orvello cannot start: a content pack is damaged or missing."
                                       : "Orvello cannot start: some content packs are damaged or missing.");
  for (const auto& failure : failures) {
    lines.push_back("The content pack \"" + failure.pack + "\" (" + failure.file.string() + ") " +
                    failure.reason + ".");
  }
  // A build does not notice a damaged output, so the packs' folder goes first and the build remakes them all.
  const auto folder = failures.front().file.parent_path().string();
  lines.emplace_back();
  lines.push_back("To repair the install, install Orvello again; in a build tree, remake the packs with");
  lines.push_back("    rm -rf " + folder + " && cmake --build --preset <preset> --target orvello_content");
  // Remaking the packs may not help while a key override is set, so this hint appears only then.
  if (ContentKeys::Overridden()) {
    lines.push_back(
        "ORVELLO_FILE_KEY or ORVELLO_NAME_KEY is set: the packs open only with the keys they were "
        "built with, so unset them or build the packs with the same keys.");
  }
  return lines;
}

}  // namespace orv
