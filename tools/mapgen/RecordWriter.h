#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battlefield/GRIVClassicProperties.h"

namespace orv::mapgen {

// Writes map records through the authoring writer LoadTileAndSave, on an engine of its own stepped on the
// headless clock: each record becomes its stage template, and the writer saves template n as
// <folder>/<stem><n>.json (n from 1), as a campaign record or, for picture maps, as a picture-map record.
class RecordWriter {
 public:
  enum class Kind { Campaign, Picture };

  // The folder is the build's own: files of these names left by an earlier build are removed first, since the
  // writer never overwrites. `progress(count)` hears how many files are written so far. Returns the files
  // written; throws std::runtime_error when one could not be.
  static std::vector<std::filesystem::path> Write(const std::filesystem::path& folder,
                                                  const std::string& stem,
                                                  const std::vector<GRIVClassicProperties>& records,
                                                  Kind kind, const std::function<void(int)>& progress);
};

}  // namespace orv::mapgen
