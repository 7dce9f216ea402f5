// orvello_maptools: looks at map records. "sheets" draws labelled contact sheets of campaign stages and of
// the picture maps, "thumbs" draws one picture per map, "icons" the selection screen's map icon sheets,
// "check" runs the map rules over record files, "number" gives a folder of new maps level numbers, and
// "photograph" shows each map of a folder in the battle scene and keeps a picture of it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelNumbering.h"
#include "MapContactSheet.h"
#include "MapIconSheets.h"
#include "MapPainter.h"
#include "MapPhotographer.h"
#include "StagedSprites.h"
#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/MapValidator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/Files.h"
#include "profile/GRIVConfig.h"

namespace {

using orv::MapValidator;
using orv::maptools::LevelNumbering;
using orv::maptools::MapContactSheet;
using orv::maptools::MapIconSheets;
using orv::maptools::MapPainter;
using orv::maptools::MapPhotographer;
using orv::maptools::StagedSprites;

// The campaign is 12 stages of 35 maps, 420 in all. The three numbers are tied together: a change
// to one also touches the "/12" in the thumbs progress line and the default stages in main.
constexpr int kMapsPerStage = 35;
constexpr int kCampaignMaps = 420;
constexpr int kPictureMaps = 17;

// Throws rather than returning an empty text, so a missing file ends the command through the catch
// in main.
std::string ReadRecordText(const std::filesystem::path& path) {
  const auto text = orv::Files::ReadAllText(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return *text;
}

orv::GRIVClassicProperties ReadRecord(const std::filesystem::path& path) {
  orv::GRIVClassicProperties record;
  if (!record.ReadJson(ReadRecordText(path)))
    throw std::runtime_error(path.string() + " is not a map record");
  return record;
}

// `stage` is the staging folder here and in the functions below; a campaign stage goes by
// `stageNumber`.
std::filesystem::path CampaignPath(const std::filesystem::path& stage, int number) {
  return stage / "mapclassic" / orv::GRIVMapCodec::ClassicFileName(number);
}
std::filesystem::path PicturePath(const std::filesystem::path& stage, int number) {
  return stage / "mapnice" / orv::GRIVMapCodec::NiceFileName(number);
}

// Picture maps count from 1 and the name table from 0, so map 1 takes entry 0 and map 17 entry 16.
// A number of 0 would wrap to a huge index.
std::string PictureName(int number) {
  return std::string(orv::GRIVConfig::SAVE_MAP_NICE::NAME_AWESOME_MAP[static_cast<std::size_t>(number - 1)]);
}

void WriteStageSheet(const std::filesystem::path& stage, const StagedSprites& sprites, MapPainter& painter,
                     int stageNumber, const std::filesystem::path& out) {
  std::vector<MapContactSheet::Entry> entries;
  for (int i = 0; i < kMapsPerStage; ++i) {
    // Stage 1 covers maps 1 to 35; stage 12 starts at 11 * 35 + 0 + 1 = 386 and ends at 420.
    const int number = (stageNumber - 1) * kMapsPerStage + i + 1;
    const orv::GRIVClassicProperties record = ReadRecord(CampaignPath(stage, number));
    std::string label = "#" + std::to_string(number) + "  Map_" + std::to_string(number) + ".json";
    if (record.IsForterss) label += "  fortresses";
    entries.push_back({label, MapPainter::Halved(painter.Paint(record))});
  }
  // Room for any int in the name. The two digits make stage 1 "maps_stage_01.png", so the sheets
  // list in stage order.
  char name[32];
  std::snprintf(name, sizeof name, "maps_stage_%02d.png", stageNumber);
  MapContactSheet::Write(MapContactSheet::Compose("Stage " + std::to_string(stageNumber) + ": maps " +
                                                      std::to_string((stageNumber - 1) * kMapsPerStage + 1) +
                                                      " to " + std::to_string(stageNumber * kMapsPerStage),
                                                  entries, 7, sprites.font()),
                         out / name);
  std::printf("maptools: %s\n", (out / name).c_str());
}

void WritePictureSheet(const std::filesystem::path& stage, const StagedSprites& sprites, MapPainter& painter,
                       const std::filesystem::path& out) {
  std::vector<MapContactSheet::Entry> entries;
  for (int number = 1; number <= kPictureMaps; ++number) {
    entries.push_back({std::to_string(number) + " " + PictureName(number),
                       MapPainter::Halved(painter.Paint(ReadRecord(PicturePath(stage, number))))});
  }
  MapContactSheet::Write(MapContactSheet::Compose("Picture maps", entries, 6, sprites.font()),
                         out / "maps_pictures.png");
  std::printf("maptools: %s\n", (out / "maps_pictures.png").c_str());
}

// "Map_7.json" is campaign map 7, "MapNice_3.json" picture map 3.
bool KindOf(const std::string& fileName, MapValidator::Kind& kind, int& number) {
  // The two prefixes can't both match, since "MapNice_3.json" has an "N" where "Map_" has its
  // underscore. Their order is therefore free.
  for (const auto& [prefix, k] : {std::pair{"MapNice_", MapValidator::Kind::Picture},
                                  std::pair{"Map_", MapValidator::Kind::Campaign}}) {
    const std::string p(prefix);
    // The 5 is the length of ".json". "Map_.json" has 9 characters, no more than 4 + 5, and so
    // holds no number; "Map_7.json" has 10 and goes on.
    if (fileName.rfind(p, 0) != 0 || fileName.size() <= p.size() + 5) continue;
    try {
      std::size_t used = 0;
      // stoi stops at the first character that is no digit and reports how many it used. For
      // "Map_7.json" that is 1, leaving ".json"; "Map_7b.json" leaves "b.json" and is refused.
      // `number` may thus be overwritten even when the result is false, while `kind` changes only
      // on success.
      number = std::stoi(fileName.substr(p.size()), &used);
      if (fileName.substr(p.size() + used) != ".json") return false;
    } catch (const std::exception&) {
      // stoi throws when there are no digits, as in "Map_x.json", and when the number does not fit
      // an int. Both count as a wrong name.
      return false;
    }
    kind = k;
    return true;
  }
  return false;
}

// Collects the files, validates them one by one and returns the exit code: 0 when none failed, 1
// otherwise. Faults go to stderr and the closing count to stdout. A file with a proper name that
// can't be read throws, which ends the run without that count.
int Check(const std::vector<std::string>& paths) {
  std::vector<std::filesystem::path> files;
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        // Folders are not searched below their first level and give only their .json files. A path
        // that is no folder is taken as a file, whatever its extension.
        if (entry.path().extension() == ".json") files.push_back(entry.path());
      }
    } else {
      files.emplace_back(path);
    }
  }
  // Sorting makes the report order independent of the directory. Duplicates stay, so a file named
  // twice is checked and counted twice.
  std::sort(files.begin(), files.end());
  int failed = 0;
  for (const std::filesystem::path& file : files) {
    MapValidator::Kind kind = MapValidator::Kind::Campaign;
    int number = 0;
    if (!KindOf(file.filename().string(), kind, number)) {
      std::fprintf(stderr, "%s: not named Map_<n>.json or MapNice_<n>.json\n", file.c_str());
      // A wrong name is a failure in itself, because the validator needs the kind and number taken
      // from it.
      ++failed;
      continue;
    }
    // The validator gets the raw text. Going through ReadRecord would throw on a text that is no
    // map record and leave the files after it unchecked.
    const auto faults = MapValidator::Validate(ReadRecordText(file), kind, number);
    for (const std::string& line : MapValidator::Report(file.filename().string(), faults)) {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Counts files, not faults: a map that breaks three rules adds 1.
    failed += faults.empty() ? 0 : 1;
  }
  std::printf("maptools: %zu maps checked, %d break the map rules\n", files.size(), failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Pictures of Orvello's map records and the map rule check."};
  // Exactly one subcommand must be given, which lets the last branch below stand for "thumbs"
  // without testing it.
  app.require_subcommand(1);
  // Several subcommands bind the same variables. That works because a run has one subcommand, and
  // each option bound to them is required.
  std::string stage, out;
  // Values given with --stages replace these two rather than adding to them.
  std::vector<int> stages{1, 12};
  bool pictures = true;
  CLI::App* sheets =
      app.add_subcommand("sheets", "labelled contact sheets of campaign stages and the picture maps");
  sheets->add_option("--stage", stage, "the content build's staging folder (build/<preset>/content-stage)")
      ->required();
  sheets->add_option("--out", out, "folder for maps_stage_<nn>.png and maps_pictures.png")->required();
  sheets->add_option("--stages", stages, "campaign stages to draw (default 1 and 12)");
  sheets->add_option("--pictures", pictures, "also draw the picture maps (default true)");
  CLI::App* thumbs = app.add_subcommand("thumbs", "one picture per map: Map_<n>.png and MapNice_<n>.png");
  thumbs->add_option("--stage", stage, "the content build's staging folder")->required();
  thumbs->add_option("--out", out, "folder for the pictures")->required();
  CLI::App* icons =
      app.add_subcommand("icons", "the map icon sheets of the selection screen (mapicons_<n>, niceicons)");
  icons->add_option("--stage", stage, "the content build's staging folder")->required();
  icons->add_option("--out", out, "folder for the sheets and their atlases")->required();
  std::vector<std::string> paths;
  CLI::App* check =
      app.add_subcommand("check", "check record files (or folders of them) against the map rules");
  check->add_option("paths", paths, "Map_<n>.json and MapNice_<n>.json files or folders")->required();
  std::string folder;
  unsigned seed = 1;
  CLI::App* number = app.add_subcommand(
      "number", "print level numbers from 281 on for the shuffled .json map files of a folder");
  number->add_option("DIR", folder, "the folder of new map files")->required();
  number->add_option("--seed", seed, "seed of the shuffle")->capture_default_str();
  // By default the game's folder lies two levels above the one holding the program:
  // /game/build/tools/orvello_maptools gives /game/build/tools/../.., which is /game. When argv[0]
  // has no folder part, the result is "../.." from the working directory.
  std::string app_folder = (std::filesystem::path(argv[0]).parent_path() / ".." / "..").string();
  CLI::App* photograph = app.add_subcommand(
      "photograph", "a 1280x720 picture of each .json map file of a folder, shown in the battle scene");
  photograph->add_option("DIR", folder, "the folder of map files")->required();
  photograph->add_option("OUT", out, "folder for the pictures (made if missing)")->required();
  photograph->add_option("--app-dir", app_folder, "the game's folder, holding StreamingAssets")
      ->capture_default_str();
  // Returns from main on a usage error or --help, so the code below runs with its required options
  // set.
  CLI11_PARSE(app, argc, argv);

  try {
    // "check", "number" and "photograph" return before the staged sprites are loaded, as they have
    // no --stage to load them from.
    if (check->parsed()) return Check(paths);
    if (number->parsed()) {
      std::error_code error;
      if (!std::filesystem::is_directory(folder, error)) throw std::runtime_error("no folder " + folder);
      std::vector<std::string> names = LevelNumbering::GetFileLevelIndex(folder);
      // Seeding has to come before the shuffle, or --seed would have no effect on the order.
      orv::Random::Seed(seed);
      LevelNumbering::Shuffle(names);
      std::printf("%s\n", LevelNumbering::Pairs(names).c_str());
      return 0;
    }
    if (photograph->parsed()) {
      // Set before the engine starts, so its lesser messages don't mix with the progress lines.
      orv::Log::SetConsoleLevel(orv::Log::Level::Error);
      const int written = MapPhotographer::Photograph(folder, out, app_folder, [](const std::string& line) {
        std::printf("maptools: %s\n", line.c_str());
      });
      std::printf("maptools: %d pictures in %s\n", written, out.c_str());
      return 0;
    }
    // The painter keeps a reference to `sprites`, so `sprites` must be declared first and outlive
    // it.
    const StagedSprites sprites = StagedSprites::Load(stage, MapPainter::Sheets());
    MapPainter painter(sprites);
    if (icons->parsed()) {
      // Write asks for pictures by map number and gets them at full size, unlike the halved ones
      // of the other two commands. The lambdas capture locals by reference and are valid only
      // during this call.
      MapIconSheets::Write([&](int number) { return painter.Paint(ReadRecord(CampaignPath(stage, number))); },
                           [&](int number) { return painter.Paint(ReadRecord(PicturePath(stage, number))); },
                           out, [](const std::string& line) { std::printf("maptools: %s\n", line.c_str()); });
    } else if (sheets->parsed()) {
      for (int s : stages) WriteStageSheet(stage, sprites, painter, s, out);
      if (pictures) WritePictureSheet(stage, sprites, painter, out);
    } else {
      for (int number = 1; number <= kCampaignMaps; ++number) {
        MapContactSheet::Write(MapPainter::Halved(painter.Paint(ReadRecord(CampaignPath(stage, number)))),
                               std::filesystem::path(out) / ("Map_" + std::to_string(number) + ".png"));
        // Prints once for each 35 maps: map 35 gives stage 1/12, map 420 gives 12/12.
        if (number % kMapsPerStage == 0) std::printf("maptools: stage %d/12 drawn\n", number / kMapsPerStage);
      }
      for (int number = 1; number <= kPictureMaps; ++number) {
        MapContactSheet::Write(MapPainter::Halved(painter.Paint(ReadRecord(PicturePath(stage, number)))),
                               std::filesystem::path(out) / ("MapNice_" + std::to_string(number) + ".png"));
      }
      std::printf("maptools: %d pictures in %s\n", kCampaignMaps + kPictureMaps, out.c_str());
    }
  } catch (const std::exception& error) {
    // Errors thrown by the commands end here with exit code 1. Pictures written before the error
    // stay on disk.
    std::fprintf(stderr, "orvello_maptools: %s\n", error.what());
    return 1;
  }
  return 0;
}
