/*
 * Copies own maps between their slots and plain files. Export reads a slot's stored file and
 * writes its text out. Import runs its checks, from the file's place through the map rules to a
 * free slot, before it writes the map under an unused number and adds it to the profile's lists;
 * ImportFolderFiles repeats that for a folder. Success and refusal both come back as a Result with
 * a message.
 */
#include "editor/OwnMapTransfer.h"

#include <algorithm>
#include <system_error>

#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/MapValidator.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;
namespace fs = std::filesystem;

OwnMapTransfer::Result Refused(const fs::path& file, const std::string& why) {
  return {false, file.filename().string() + " " + why};
}

}  // namespace

fs::path OwnMapTransfer::ImportFolder() {
  return AppFolders::PersistentData() / "import";
}

OwnMapTransfer::Result OwnMapTransfer::Export(int slot, const fs::path& file) {
  const auto& names = DM::DataNameConstructions();
  // Slots count from 1 here and names from 0: slot 1 is names[0].
  if (slot < 1 || slot > static_cast<int>(names.size()))
    return {false, "there is no saved map in slot " + std::to_string(slot)};
  const std::string text =
      GRIVReadWriteFileJson::ReadFileJson(GRIVCreateAndLoadMaps::_GetPathCreate(names[slot - 1]));
  if (text.empty()) return {false, "the map of slot " + std::to_string(slot) + " cannot be read"};
  std::error_code error;
  // The outcome is left to the write below, which fails when the folder is not there.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (!Files::WriteAllText(file, text, error))
    return {false, "cannot write " + file.string() + ": " + error.message()};
  return {true, "slot " + std::to_string(slot) + " written to " + file.string()};
}

OwnMapTransfer::Result OwnMapTransfer::Import(const fs::path& file) {
  if (!Files::StaysInside(AppFolders::PersistentData(), file))
    return Refused(file, "lies outside the data folder " + AppFolders::PersistentData().string());
  constexpr auto kLimit = GRIVReadWriteFileJson::kMaxFileBytes;
  FileRefusal refusal = FileRefusal::None;
  const auto text = Files::ReadAllText(file, kLimit, refusal);
  if (!text) return Refused(file, Files::Describe(refusal, kLimit));
  const auto faults = MapValidator::Validate(*text, MapValidator::Kind::Own, 0);
  if (!faults.empty())
    return Refused(file, "breaks the map rule \"" + faults.front().rule + "\": " + faults.front().detail);
  const int saved = static_cast<int>(DM::DataNameConstructions().size());
  if (saved >= DM::NumberSlotSave()) return Refused(file, "finds no free slot; buy one first");

  GRIVContructionProperties record;
  record.ReadJson(*text);
  int number = DM::IndexMap();
  std::string name;
  std::error_code error;
  // Starts at the profile's counter and steps over names already taken, so no stored map is
  // overwritten: with the counter at 7 and files 7 and 8 present, the map becomes 9 and the
  // counter 10.
  for (int tried = 0; tried < GRIVCreateAndLoadMaps::kNumbersToTry; ++tried, ++number) {
    name = GRIVCreateAndLoadMaps::_FormatFileWithDevice(std::to_string(number), GRIVMapCodec::kExtension);
    const fs::path target = GRIVCreateAndLoadMaps::_GetPathCreate(name);
    if (Files::Exists(target)) continue;
    fs::create_directories(target.parent_path(), error);
    // The parsed record is written, not the original text, so the stored file has the form ToJson
    // gives.
    if (!GRIVReadWriteFileJson::WriteFileJson(target, record.ToJson(), error))
      return Refused(file, "cannot be stored: " + error.message());
    std::vector<std::string> names = DM::DataNameConstructions();
    std::vector<int> stars = DM::DataStarConstructions();
    names.push_back(name);
    stars.resize(names.size(), 0);
    // The lists' save takes the cached file counter with it.
    DM::SetIndexMap(number + 1);
    DM::SetDataConstructions(std::move(names), std::move(stars));
    return {true, file.filename().string() + " imported into slot " + std::to_string(saved + 1)};
  }
  return Refused(file, "finds no free file number");
}

OwnMapTransfer::Result OwnMapTransfer::ImportFolderFiles() {
  std::vector<fs::path> files = Files::List(ImportFolder(), "*.json");
  // Paths compare as text, so map10.json comes before map2.json.
  std::sort(files.begin(), files.end());
  int imported = 0;
  for (const fs::path& file : files) {
    const Result result = Import(file);
    if (!result.ok) return result;
    // Removed only after a successful import; a file left behind would be imported again next
    // time. Files taken before a refusal stay imported, so a later run goes on at the refused one.
    Files::Delete(file);
    ++imported;
  }
  if (imported == 0) return {false, "No map to import in " + ImportFolder().string()};
  return {true, std::to_string(imported) + (imported == 1 ? " map imported." : " maps imported.")};
}

}  // namespace orv
