/*
 * Reads text drawings into terrain grids and turns a folder of them into map records. Parse first
 * collects the header and the rows, then converts them once their size is known to be right.
 * LoadFolder parses and sorts the files, and PictureMaps holds the sorted list against the
 * configured names as it makes a record of each grid. A problem found on the way is thrown as a
 * runtime_error, so no partial list is returned.
 */
#include "PictureSource.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/files/Files.h"
#include "profile/GRIVConfig.h"

namespace orv::mapgen {
namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

Terrain TerrainOf(char c) {
  switch (c) {
    case '#':
      return Terrain::Brick;
    case 'S':
      return Terrain::Steel;
    case 'W':
      return Terrain::Water;
    case 'F':
      return Terrain::Forest;
    case '*':
      return Terrain::Snow;
    default:
      return Terrain::Empty;
  }
}

}  // namespace

PictureSource PictureSource::Parse(std::string_view text, const std::string& fileName) {
  PictureSource picture;
  // Each row keeps its line number in the file, because skipped comments and blank lines shift the
  // rows and later errors must still point at the right line.
  std::vector<std::pair<int, std::string>> rows;  // line number, row
  std::istringstream in{std::string(text)};
  std::string line;
  bool header = false;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (!header) {
      std::istringstream words(line);
      std::string keyword;
      words >> keyword >> picture.number;
      const auto open = line.find('"'), close = line.rfind('"');
      // A missing or non-numeric number ends up as 0 and fails here. A lone quote gives open and
      // close the same position and is refused; an empty name between two quotes passes.
      if (keyword != "picture" || picture.number < 1 || open == std::string::npos || close <= open) {
        Fail(fileName, number, "expected: picture <number> \"<name>\"");
      }
      picture.name = line.substr(open + 1, close - open - 1);
      header = true;
      continue;
    }
    if (line.size() != TerrainGrid::kBricks) {
      Fail(fileName, number, "row of " + std::to_string(line.size()) + " characters, expected 52");
    }
    const auto bad = line.find_first_not_of(".#SWF*");
    if (bad != std::string::npos) Fail(fileName, number, "unknown character '" + line.substr(bad, 1) + "'");
    rows.emplace_back(number, line);
  }
  if (!header) Fail(fileName, 1, "no picture header");
  if (rows.size() != TerrainGrid::kBricks) {
    Fail(fileName, rows.empty() ? 1 : rows.back().first, std::to_string(rows.size()) + " rows, expected 52");
  }
  for (int row = 0; row < TerrainGrid::kBricks; ++row) {
    for (int col = 0; col < TerrainGrid::kBricks; ++col) {
      const char c = rows[static_cast<std::size_t>(row)].second[static_cast<std::size_t>(col)];
      const Terrain terrain = TerrainOf(c);
      if (terrain == Terrain::Brick) picture.grid.SetBrick(col, row, true);
      // Bricks are set one by one and may fill part of a square, unlike the terrains handled
      // below.
      if (terrain == Terrain::Empty || terrain == Terrain::Brick) continue;
      // A coarse terrain fills its whole coarse cell: the four characters of the cell must agree.
      const int top = row - row % 2, left = col - col % 2;
      for (int r = top; r <= top + 1; ++r) {
        for (int k = left; k <= left + 1; ++k) {
          if (rows[static_cast<std::size_t>(r)].second[static_cast<std::size_t>(k)] != c) {
            Fail(fileName, rows[static_cast<std::size_t>(row)].first,
                 "'" + std::string(1, c) + "' at column " + std::to_string(col + 1) +
                     " does not fill its 2 x 2 square (columns " + std::to_string(left + 1) + "-" +
                     std::to_string(left + 2) + ")");
          }
        }
      }
      // Column 5, row 3 belongs to the square starting at column 4, row 2 and sets coarse cell 2,
      // 1. The square's other three characters repeat this with the same result.
      picture.grid.Set(col / 2, row / 2, terrain);
    }
  }
  return picture;
}

std::vector<PictureSource> PictureSource::LoadFolder(const std::filesystem::path& folder) {
  std::vector<PictureSource> pictures;
  for (const std::filesystem::path& file : Files::List(folder, "*.txt")) {
    const auto text = Files::ReadAllText(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    pictures.push_back(Parse(*text, file.filename().string()));
  }
  std::sort(pictures.begin(), pictures.end(),
            [](const auto& a, const auto& b) { return a.number < b.number; });
  // After sorting, equal numbers are neighbours, so comparing each with the one before it finds
  // them.
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    if (pictures[i].number == pictures[i - 1].number) {
      throw std::runtime_error("two pictures are number " + std::to_string(pictures[i].number));
    }
  }
  return pictures;
}

std::vector<GRIVClassicProperties> PictureSource::PictureMaps(const std::filesystem::path& folder) {
  const auto& names = GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP;
  std::vector<GRIVClassicProperties> records;
  for (const PictureSource& picture : LoadFolder(folder)) {
    const std::size_t index = records.size();
    // Numbers must run 1, 2, 3 without a gap: with 1, 2, 4 the third drawing fails here, as 4 is
    // not 3. The size test stands before names[index] to keep that access in range.
    if (picture.number != static_cast<int>(index) + 1 || index >= names.size() ||
        picture.name != names[index]) {
      throw std::runtime_error("picture " + std::to_string(picture.number) + " \"" + picture.name +
                               "\" does not match picture map " + std::to_string(index + 1) + " of the list");
    }
    records.push_back(picture.grid.ToRecord());
  }
  // Drawings missing from the end of the list leave no gap for the loop to notice, so only the
  // count shows them.
  if (records.size() != names.size()) {
    throw std::runtime_error(std::to_string(records.size()) + " pictures in " + folder.string() +
                             ", expected " + std::to_string(names.size()));
  }
  return records;
}

}  // namespace orv::mapgen
