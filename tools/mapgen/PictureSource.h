#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "TerrainGrid.h"

namespace orv::mapgen {

// A picture map drawn as text: a header line
//     picture <number> "<name>"
// then 52 rows of 52 characters, one per brick cell of the field, top row first:
//     .  nothing          #  brick
//     S  steel   W  water   F  forest   *  snow      (coarse terrain: each fills whole coarse cells, so it is
//                                                     drawn as aligned 2 × 2 squares)
// Lines starting with ';' are comments. The headquarters ring is added when the record is made; the places
// that must stay clear are the drawing's to leave empty (the map rules check them).
struct PictureSource {
  int number = 0;
  std::string name;
  TerrainGrid grid;

  // Throws std::runtime_error "<file>:<line>: <what is wrong>".
  static PictureSource Parse(std::string_view text, const std::string& fileName);
  // Every *.txt of a folder, ordered by number; throws when one does not parse or two share a number.
  static std::vector<PictureSource> LoadFolder(const std::filesystem::path& folder);
  // The records of the picture maps from a folder of drawings: one for each name of the picture-map list, in
  // its order; throws when a drawing is missing or its number and name do not match the list.
  static std::vector<GRIVClassicProperties> PictureMaps(const std::filesystem::path& folder);
};

}  // namespace orv::mapgen
