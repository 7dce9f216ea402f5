/*
 * Writes records to numbered JSON files by running the LoadTileAndSave component in an Engine of
 * its own: old files are removed, each record becomes a stage template, and frames are run until
 * the component reports that it has finished.
 */
#include "RecordWriter.h"

#include <stdexcept>
#include <system_error>

#include "MapStage.h"
#include "battlefield/LoadTileAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/files/AppFolders.h"

namespace orv::mapgen {

std::vector<std::filesystem::path> RecordWriter::Write(const std::filesystem::path& folder,
                                                       const std::string& stem,
                                                       const std::vector<GRIVClassicProperties>& records,
                                                       Kind kind, const std::function<void(int)>& progress) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Clears the names this run will use, 1 to the number of records; higher numbers are left alone.
  for (std::size_t n = 1; n <= records.size(); ++n) {
    std::filesystem::remove(folder / (stem + std::to_string(n) + ".json"), error);
  }
  // The writer puts its files at <app data folder> + Path + NameMap + n + ".json".
  AppFolders::SetAppDataOverride(folder);
  Engine engine;
  LoadTileAndSave* writer = nullptr;
  {
    Engine::BuildScope scope(engine);
    writer = &engine.CreateObject("MapWriter").AddComponent<LoadTileAndSave>();
    writer->NameMap = stem;
    writer->Path = "/";
    writer->isSaveForterss = kind == Kind::Campaign;
    for (const GRIVClassicProperties& record : records) writer->templates.push_back(MapStageOf(record));
  }
  std::size_t reported = 0;
  while (!writer->finished()) {
    engine.Frame(Time::kMaximumDeltaTime);
    // The argument also updates reported, so progress is called once per change in the count, not
    // once per frame.
    if (writer->written().size() != reported) progress(static_cast<int>(reported = writer->written().size()));
  }
  std::vector<std::filesystem::path> written = writer->written();
  // Clearing the override before the count is compared means that the exception below leaves it
  // cleared as well.
  AppFolders::SetAppDataOverride({});
  if (written.size() != records.size()) {
    throw std::runtime_error("wrote " + std::to_string(written.size()) + " of " +
                             std::to_string(records.size()) + " records into " + folder.string());
  }
  return written;
}

}  // namespace orv::mapgen
