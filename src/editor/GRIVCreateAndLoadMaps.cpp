/*
 * Saves a stage's tile layers as numbered JSON files and reads them back into a stage. Saving
 * takes the record at once, finds a free number and hands both to a routine that writes the file,
 * waits, then reports through callbacks. Loading parses the file and filters it before touching
 * the stage. One save runs at a time, because the callbacks, file name and result are shared
 * fields.
 */
#include "editor/GRIVCreateAndLoadMaps.h"

#include <system_error>

#include "battlefield/FieldGeometry.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/MapLayers.h"
#include "battlefield/StageLayers.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

std::string GRIVCreateAndLoadMaps::_FormatFileWithDevice(std::string_view name, std::string_view ext) {
  const std::string device = Device::Info().UniqueIdentifier();
  return GRIVMapCodec::_FormatNameFile(FORMAT_NAME, {device, name, ext});
}

std::filesystem::path GRIVCreateAndLoadMaps::_GetPathCreate(std::string_view name) {
  // Only the plain file name counts: a stored name cannot lead out of the folder.
  return AppFolders::PersistentData() / std::filesystem::path(std::string(name)).filename();
}

GRIVContructionProperties GRIVCreateAndLoadMaps::RecordOfStage(const GameObject& stage) {
  GRIVContructionProperties record;
  for (Tilemap* layer : StageLayers(stage)) {
    const std::string& name = layer->gameObject().name();
    // Layers whose name the codec doesn't know have no field in the record and are skipped.
    if (!GRIVMapCodec::dicNamevsInt().contains(name)) continue;
    GRIVMapCodec::_SaveProperties(record, layer->usedTileCount() ? GRIVMapCodec::ReadTileData(*layer) : "",
                                  name);
  }
  return record;
}

GRIVContructionProperties GRIVCreateAndLoadMaps::Sanitised(const GRIVContructionProperties& record) {
  using Layer = MapLayers::Layer;
  const MapLayers read = MapLayers::Decode(record);
  MapLayers kept;
  for (int i = 0; i < MapLayers::kLayerCount; ++i) {
    const auto layer = static_cast<Layer>(i);
    const CellBounds& bounds = MapLayers::BoundsOf(layer);
    for (int y = bounds.yMin; y <= bounds.yMax; ++y) {
      for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
        if (layer == Layer::BrickEagle) {
          // The ring is rebuilt from the geometry, whatever the record holds for this layer.
          if (FieldGeometry::InHeadquartersRing(x, y))
            kept.Set(layer, x, y, FieldGeometry::HeadquartersRingTile(x, y));
          continue;
        }
        const int id = read.At(layer, x, y);
        const bool brick = MapLayers::IsBrickLayer(layer);
        if (id == MapLayers::kEmpty || !MapLayers::Allows(layer, id)) continue;
        // Brick cells are half as wide as coarse ones, so x >> 1 gives the coarse cell: 2 and 3
        // give 1, -1 and -2 give -1. Dividing by 2 would turn -1 into 0, the wrong cell.
        if (FieldGeometry::IsReserved(brick ? x >> 1 : x, brick ? y >> 1 : y)) continue;
        kept.Set(layer, x, y, id);
      }
    }
  }
  GRIVContructionProperties clean;
  kept.EncodeInto(clean);
  return clean;
}

bool GRIVCreateAndLoadMaps::SaveContruction(int number, const GameObject& oContruction,
                                            std::function<void()> onWaitting,
                                            std::function<void()> onDoneWaitting,
                                            std::function<void(bool)> onComplete) {
  if (_saving) return false;
  _eResult = ResultCreateMap::Unknown;
  _onWaitting = std::move(onWaitting);
  _onDoneWaitting = std::move(onDoneWaitting);
  _onComplete = std::move(onComplete);
  // The drawing is captured here, so edits made during the wait are not in the file.
  const std::string json = RecordOfStage(oContruction).ToJson();
  _numberMapFile = number;
  _nameMapFile = _FormatFileWithDevice(std::to_string(number), GRIVMapCodec::kExtension);
  // If 5 is taken, 6 is tried, and so on up to number + 999. If that is taken too, the routine
  // finds the file and reports Error.
  for (int tried = 1; Files::Exists(_GetPathCreate(_nameMapFile)) && tried < kNumbersToTry; ++tried) {
    _numberMapFile = number + tried;
    _nameMapFile = _FormatFileWithDevice(std::to_string(_numberMapFile), GRIVMapCodec::kExtension);
  }
  // Set before the routine starts, so that a save requested from inside onWaitting is turned away.
  _saving = true;
  StartRoutine(_CreateAndSaveObject(_GetPathCreate(_nameMapFile), json));
  return true;
}

Routine GRIVCreateAndLoadMaps::_CreateAndSaveObject(std::filesystem::path path, std::string json) {
  if (_onWaitting) _onWaitting();
  _success = false;
  // An existing file is never overwritten; the save ends with complete(false).
  if (Files::Exists(path)) {
    _eResult = ResultCreateMap::Error;
    Log::Warn() << "own map " << path.string() << " exists already; nothing written";
  } else {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    _success = GRIVReadWriteFileJson::WriteFileJson(path, json, error);
    if (!_success) Log::Warn() << "own map " << path.string() << " not written: " << error.message();
  }
  // The file has been written or has failed by now; only the report is delayed.
  co_await WaitForSeconds(kWaitSeconds);
  // Cleared before the callbacks run, or a save started from one of them would be refused.
  _saving = false;
  // An Error set above is kept rather than turned into Failed.
  if (_eResult == ResultCreateMap::Unknown)
    _eResult = _success ? ResultCreateMap::Completed : ResultCreateMap::Failed;
  // The callbacks may start the next save, which replaces them.
  const auto done = std::move(_onDoneWaitting);
  const auto complete = std::move(_onComplete);
  if (done) done();
  if (complete) complete(_success);
}

std::unique_ptr<GRIVContructionProperties> GRIVCreateAndLoadMaps::_LoadContruction(std::string_view name) {
  const auto path = _GetPathCreate(name);
  const std::string text = GRIVReadWriteFileJson::ReadFileJson(path);
  auto record = std::make_unique<GRIVContructionProperties>();
  if (text.empty() || !record->ReadJson(text)) {
    Log::Warn() << "own map " << path.string() << " cannot be read";
    return nullptr;
  }
  return record;
}

GameObject* GRIVCreateAndLoadMaps::LoadResourceContruction(GameObject& oResources, std::string_view name) {
  const auto record = _LoadContruction(name);
  if (!record) return nullptr;
  // Saving writes the record unfiltered, so the filter belongs here, on each load. If reading
  // failed, the stage has not been changed.
  ApplyRecordToStage(Sanitised(*record), oResources);
  return &oResources;
}

}  // namespace orv
