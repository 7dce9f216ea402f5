#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battlefield/GRIVContructionProperties.h"
#include "platform/core/Routine.h"
#include "profile/GRIVSingleton.h"

namespace orv {

// Outcome of the last save of an own map.
enum class ResultCreateMap { Unknown = 0, Error = 1, Completed = 2, Failed = 3 };

// The player's own map files: "Map_<device id>_<number>.json" records in the persistent data folder. One
// shared instance that outlives scene changes: the editor saves its drawing through it, the battle reads a
// saved map into its stage.
class GRIVCreateAndLoadMaps : public GRIVSingleton<GRIVCreateAndLoadMaps> {
 public:
  static constexpr std::string_view FORMAT_NAME = "Map_{0}_{1}.{2}";
  // How many numbers past a taken one a save tries before it gives up.
  static constexpr int kNumbersToTry = 1000;
  static constexpr float kWaitSeconds = 1;

  // Saves the tile layers of `oContruction` as a new own map file numbered `number`, or the next number
  // whose file does not exist yet (a file left by a crash or a profile reset does not block saving). Calls
  // onWaitting at once and, a second later, onDoneWaitting and onComplete(success). A save asked for while
  // another one waits is ignored: false, and none of its callbacks is called.
  bool SaveContruction(int number, const GameObject& oContruction, std::function<void()> onWaitting,
                       std::function<void()> onDoneWaitting, std::function<void(bool)> onComplete);
  bool IsSaving() const { return _saving; }
  // File name and number of the last save.
  const std::string& NameContruction() const { return _nameMapFile; }
  int NumberContruction() const { return _numberMapFile; }
  ResultCreateMap eResult() const { return _eResult; }

  // Fills the layers of `oResources` from the own map file `name` (a full file name, as the profile stores
  // it) and returns `oResources`; nullptr when there is no record to read.
  GameObject* LoadResourceContruction(GameObject& oResources, std::string_view name);

  // "Map_<device id>_<name>.<ext>".
  static std::string _FormatFileWithDevice(std::string_view name, std::string_view ext);
  // Where an own map file of this name lies.
  static std::filesystem::path _GetPathCreate(std::string_view name);
  // The record of a stage's layers: each layer named after a record field gives that field its cell string.
  static GRIVContructionProperties RecordOfStage(const GameObject& stage);
  // The record as the battle may use it: each layer keeps only its own kinds of tile, the headquarters'
  // wall is the usual ring, and the cells that must stay clear (the headquarters, the spawn points, the
  // player's and the helper's starts) are cleared in every other layer.
  static GRIVContructionProperties Sanitised(const GRIVContructionProperties& record);

 private:
  static std::unique_ptr<GRIVContructionProperties> _LoadContruction(std::string_view name);
  Routine _CreateAndSaveObject(std::filesystem::path path, std::string json);

  std::function<void(bool)> _onComplete;
  std::function<void()> _onWaitting;
  std::function<void()> _onDoneWaitting;
  ResultCreateMap _eResult = ResultCreateMap::Unknown;
  std::string _nameMapFile;
  int _numberMapFile = 0;
  bool _success = false;
  bool _saving = false;
};

}  // namespace orv
