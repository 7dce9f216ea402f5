/*
 * Turns the text of a map option into a mode with a number or a file name, then checks or records
 * that choice. Both entry points go through Parse, so they read a text alike. CheckMapOption goes
 * on to load the chosen map record and returns the first obstacle as a message. ApplyMapOption
 * only writes the choice to GRIVDataManager and does not look at the record again, so the check
 * has to come first.
 */
#include "app/MapOption.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVContructionProperties.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "menus/GRIVStarStageLevel.h"
#include "platform/files/Files.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

constexpr std::string_view kNice = "nice:";
constexpr std::string_view kOwn = "own:";

// Classic and MapNice use number, ConstructionNotSave uses file; the field a mode does not use
// keeps its default.
struct MapChoice {
  ModePlay mode = ModePlay::Classic;
  int number = 0;    // campaign position or picture-map number
  std::string file;  // own map file name
};

// The whole text must be the number: "12" gives 12, while "12a" stops at the letter and fails.
// Empty text and values too large for an int fail too. After a failure number may already hold the
// leading digits, so callers must test the result first.
bool ParseNumber(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<MapChoice> Parse(std::string_view text, std::string& why) {
  MapChoice choice;
  if (text.starts_with(kOwn)) {
    choice.mode = ModePlay::ConstructionNotSave;
    choice.file = std::string(text.substr(kOwn.size()));
    if (choice.file.empty()) {
      why = "own: needs the name of an own map file";
      return std::nullopt;
    }
    return choice;
  }
  if (text.starts_with(kNice)) {
    choice.mode = ModePlay::MapNice;
    if (!ParseNumber(text.substr(kNice.size()), choice.number) || choice.number < 1) {
      why = "picture maps are nice:1, nice:2 and on";
      return std::nullopt;
    }
    return choice;
  }
  if (!ParseNumber(text, choice.number) || choice.number < 0 || choice.number >= GRIVStarStageLevel::kMaps) {
    why = "campaign positions are 0 to " + std::to_string(GRIVStarStageLevel::kMaps - 1) +
          ", picture maps nice:N, own maps own:FILE";
    return std::nullopt;
  }
  return choice;
}

// The map record the campaign position plays: the one the profile's map list names, else the position's
// own, as a fresh profile's list names it outside stage 2.
int CampaignMapNumber(int position) {
  const auto maps = GRIVDataManager::GetDataAllMap().lsInfoMap;
  const bool listed = position < static_cast<int>(maps.size());
  return (listed ? maps[static_cast<std::size_t>(position)].LevelMap : position) + 1;
}

// An empty result means the record reads. The record is only a target for the trial read; the
// callers drop it afterwards.
std::string CheckRecord(const std::optional<std::string>& text, GRIVContructionProperties& record,
                        const std::string& what) {
  if (!text) return what + " does not exist";
  if (!record.ReadJson(*text)) return what + " does not read as a map";
  return {};
}

}  // namespace

std::string CheckMapOption(std::string_view text) {
  // The cast matters where char is signed: the bytes of a UTF-8 name from 0x80 up would be
  // negative there and count as control characters. The test comes first because later messages
  // repeat the file name.
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return "the name holds control characters";
  std::string why;
  const auto choice = Parse(text, why);
  if (!choice) return why;
  switch (choice->mode) {
    case ModePlay::MapNice: {
      GRIVContructionProperties record;
      const std::string entry = GRIVMapCodec::NiceFileName(choice->number);
      return CheckRecord(GRIVFlashScene::GetDataNiceAB(entry), record, "picture map " + entry);
    }
    case ModePlay::ConstructionNotSave: {
      GRIVContructionProperties record;
      const auto path = GRIVCreateAndLoadMaps::_GetPathCreate(choice->file);
      const std::string what = "own map file " + path.string();
      // A missing file is told apart here, so that the empty text below can be reported as a
      // reading problem.
      if (!Files::Exists(path)) return what + " does not exist";
      const std::string file = GRIVReadWriteFileJson::ReadFileJson(path);
      if (file.empty()) return what + " cannot be read (the log says why)";
      return CheckRecord(file, record, what);
    }
    // Parse yields only three modes, so this is the campaign case.
    default: {
      GRIVClassicProperties record;
      const std::string entry = GRIVMapCodec::ClassicFileName(CampaignMapNumber(choice->number));
      return CheckRecord(GRIVFlashScene::GetDataClassicAB(entry), record, "campaign map " + entry);
    }
  }
}

void ApplyMapOption(std::string_view text) {
  std::string why;
  const auto choice = Parse(text, why);
  // A text that does not parse leaves the profile untouched.
  if (!choice) return;
  GRIVDataManager::SetIsModePlay(static_cast<int>(choice->mode));
  switch (choice->mode) {
    case ModePlay::MapNice:
      GRIVDataManager::SetIndexNiceMap(choice->number);
      break;
    case ModePlay::ConstructionNotSave:
      GRIVDataManager::SetMapNameConstruction(choice->file);
      break;
    default:
      GRIVStarStageLevel::_InitDataGame();
      GRIVDataManager::SetLevelFlag(choice->number);
      break;
  }
}

}  // namespace orv
