// orvello_mapgen: makes the campaign maps Map_1 … Map_420 from the campaign seed, and the picture maps
// MapNice_1 … MapNice_17 from their drawings, checks every one against the map rules and writes the records.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "CampaignGenerator.h"
#include "PictureSource.h"
#include "RecordWriter.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/MapValidator.h"
#include "platform/core/Log.h"

namespace {

using orv::MapValidator;
using orv::mapgen::CampaignGenerator;
using orv::mapgen::PictureSource;
using orv::mapgen::RecordWriter;
using orv::mapgen::Terrain;
using orv::mapgen::TerrainGrid;

// One character for a coarse cell as At sees it, so a cell with a single brick already prints as
// '#'.
char Glyph(const TerrainGrid& grid, int col, int row) {
  switch (grid.At(col, row)) {
    case Terrain::Brick:
      return '#';
    case Terrain::Steel:
      return 'S';
    case Terrain::Water:
      return '~';
    case Terrain::Forest:
      return 'T';
    case Terrain::Snow:
      return ':';
    // Empty leaves the switch for the shared return. Without a default case, a compiler that warns
    // about switches can point out a Terrain value added later and not handled here.
    case Terrain::Empty:
      break;
  }
  return '.';
}

// Mean terrain per stage, in coarse cells of the 676 (a cell with any brick counts as brick).
void PrintStats(const CampaignGenerator& generator) {
  std::printf("stage  brick  steel  water  forest  snow  free  fortress-maps\n");
  for (int stage = 1; stage <= 12; ++stage) {
    double sums[6] = {};
    int fortresses = 0;
    for (int i = 1; i <= 35; ++i) {
      // A stage is 35 maps in a row: stage 1 takes maps 1 to 35, stage 2 starts at (2 - 1) * 35 +
      // 1 = 36, and stage 12 ends at 420.
      const CampaignGenerator::Map map = generator.Generate((stage - 1) * 35 + i);
      // The order must match the column headings above, since the sums are printed by index.
      const Terrain kinds[6] = {Terrain::Brick,  Terrain::Steel, Terrain::Water,
                                Terrain::Forest, Terrain::Snow,  Terrain::Empty};
      // Dividing each count by 35 while adding gives the mean directly. Fortress maps are summed
      // undivided, so that column is a number of maps.
      for (int k = 0; k < 6; ++k) sums[k] += map.grid.Count(kinds[k]) / 35.0;
      fortresses += map.record.IsForterss ? 1 : 0;
    }
    std::printf("%5d  %5.0f  %5.0f  %5.0f  %6.0f  %4.0f  %4.0f  %d\n", stage, sums[0], sums[1], sums[2],
                sums[3], sums[4], sums[5], fortresses);
  }
}

void Show(const CampaignGenerator::Map& map) {
  // The length is passed along with the characters, so the family name needs no terminating zero.
  std::printf("Map_%d (%.*s)\n", map.number, static_cast<int>(map.family.size()), map.family.data());
  for (int row = 0; row < TerrainGrid::kCoarse; ++row) {
    std::string line;
    for (int col = 0; col < TerrainGrid::kCoarse; ++col) line += Glyph(map.grid, col, row);
    std::printf("  %s\n", line.c_str());
  }
}

// Writes the records through the authoring writer, then reads every file back and checks it against the map
// rules as the game will read it. Returns the number of maps that break a rule.
int WriteAndCheck(const std::string& folder, const std::string& stem,
                  const std::vector<orv::GRIVClassicProperties>& records, RecordWriter::Kind kind,
                  MapValidator::Kind rules) {
  const int count = static_cast<int>(records.size());
  // The callback reports every 35th file and the last one, so 420 campaign maps give 12 lines and
  // 17 picture maps give one.
  const auto written = RecordWriter::Write(folder, stem, records, kind, [&](int done) {
    if (done % 35 == 0 || done == count)
      std::printf("mapgen: %s%d.json written (%d/%d)\n", stem.c_str(), done, done, count);
  });
  int failed = 0;
  for (int number = 1; number <= count; ++number) {
    // Map numbers start at 1 and the list at 0. The paths must come back in the order of the
    // records, or a map would be checked under another map's number.
    const std::filesystem::path& path = written[static_cast<std::size_t>(number - 1)];
    // The check reads the saved file and not the record in memory, so a mistake made while saving
    // or loading shows up as well.
    const auto faults = MapValidator::Validate(orv::GRIVReadWriteFileJson::ReadFileJson(path), rules, number);
    for (const std::string& line : MapValidator::Report(path.filename().string(), faults)) {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Counts maps, not faults: a map with three faults adds 1. A faulty file stays in the folder,
    // and the caller learns of it through the returned number.
    failed += faults.empty() ? 0 : 1;
  }
  std::printf("mapgen: %d maps in %s checked, %d break the map rules\n", count, folder.c_str(), failed);
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes Orvello's campaign maps and picture maps and checks them against the map rules."};
  std::string classicDir, pictureDir, niceDir;
  std::uint64_t seed = CampaignGenerator::kCampaignSeed;
  std::vector<int> show;
  bool stats = false;
  app.add_option("--classic", classicDir, "write Map_1.json … Map_420.json into this folder");
  app.add_option("--pictures", pictureDir, "folder of the picture drawings (content/maps/pictures)");
  app.add_option("--nice", niceDir,
                 "write MapNice_1.json … MapNice_17.json made from the drawings into this folder");
  app.add_option("--seed", seed, "campaign seed (the shipped maps use the default)");
  app.add_option("--show", show, "print these campaign maps as text");
  app.add_flag("--stats", stats, "print the mean terrain of the maps of each stage");
  // This macro returns from main by itself when the arguments are wrong or help is asked for, so
  // nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  orv::Log::SetConsoleLevel(orv::Log::Level::Info);
  const CampaignGenerator generator(seed);
  // Printing maps and statistics needs no folder. With neither --classic nor --nice the program
  // writes no maps and ends with 0.
  for (int number : show) Show(generator.Generate(number));
  if (stats) PrintStats(generator);
  try {
    int failed = 0;
    if (!classicDir.empty()) {
      std::vector<orv::GRIVClassicProperties> records;
      // All records are made before the first is written, so an exception while generating leaves
      // the folder as it was.
      for (int number = 1; number <= CampaignGenerator::kMaps; ++number)
        records.push_back(generator.Generate(number).record);
      failed += WriteAndCheck(classicDir, "Map_", records, RecordWriter::Kind::Campaign,
                              MapValidator::Kind::Campaign);
    }
    if (!niceDir.empty()) {
      // The drawings folder is used only here, so --pictures has no effect without --nice.
      failed += WriteAndCheck(niceDir, "MapNice_", PictureSource::PictureMaps(pictureDir),
                              RecordWriter::Kind::Picture, MapValidator::Kind::Picture);
    }
    // Both sets are written and checked before this test, so broken campaign maps don't keep the
    // picture maps from being made. The exit code is 1 for broken rules as well as for an
    // exception.
    if (failed > 0) {
      std::fprintf(stderr, "mapgen: %d maps break the map rules\n", failed);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orvello_mapgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
