#include "editor/GRIVCreateAndLoadMaps.h"

#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/StageLayers.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"

namespace orv {

std::filesystem::path GRIVCreateAndLoadMaps::_GetPathCreate(std::string_view name) {
  // Only the plain file name counts: a stored name cannot lead out of the folder.
  return AppFolders::PersistentData() / std::filesystem::path(std::string(name)).filename();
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
  ApplyRecordToStage(*record, oResources);
  return &oResources;
}

}  // namespace orv
