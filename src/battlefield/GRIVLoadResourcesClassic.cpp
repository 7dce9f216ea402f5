/*
 * Reads a campaign record, either from the map pack or from a plain file, and turns it into a
 * playable stage. Both public entry points take the same path: fetch the text, parse it, write the
 * cell strings into the layers, then place the fortresses. The pack path fetches through the
 * virtual _LoadDataJson, so a derived loader can swap the source and record type and keep the
 * rest.
 */
#include "battlefield/GRIVLoadResourcesClassic.h"

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVReadWriteFileJson.h"
#include "battlefield/StageLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AppFolders.h"

namespace orv {

std::string GRIVLoadResourcesClassic::_FormatNameFile(std::string_view name, std::string_view ext) const {
  return GRIVMapCodec::_FormatNameFile(FORMAT_NAME, {name, ext});
}

void GRIVLoadResourcesClassic::_CannotRead(const std::string& what) {
  Log::Warn() << what << " cannot be read";
}

std::unique_ptr<GRIVContructionProperties> GRIVLoadResourcesClassic::_LoadDataJson(std::string_view name) {
  const std::string entry = _FormatNameFile(name, GRIVMapCodec::kExtension);
  return _ParseRecord<GRIVClassicProperties>(GRIVFlashScene::GetDataClassicAB(entry),
                                             "campaign map " + entry);
}

std::unique_ptr<GRIVClassicProperties> GRIVLoadResourcesClassic::_LoadDataJsonUse(
    std::string_view name) const {
  // Only the last path component of the name is kept, so "a/b.json" reads MapAllTest/b.json. The
  // name is used as it stands: unlike the pack path, no "Map_" prefix or extension is added.
  const auto path =
      AppFolders::AppData() / "MapAllTest" / std::filesystem::path(std::string(name)).filename();
  return _ParseRecord<GRIVClassicProperties>(GRIVReadWriteFileJson::ReadFileJson(path),
                                             "map file " + path.string());
}

bool GRIVLoadResourcesClassic::ReUpdateResources(std::string_view name, GameObject& oRe,
                                                 const Template& enemyForterss) {
  const auto record = _LoadDataJson(name);
  if (!record) return false;
  _ReUpdateTile(*record, oRe);
  // An override of _LoadDataJson may return a record that is not a campaign one; the cast then
  // gives nullptr and only the tiles are applied.
  if (const auto* classic = dynamic_cast<const GRIVClassicProperties*>(record.get())) {
    _ReUpdateForterss(*classic, enemyForterss, oRe);
  }
  return true;
}

bool GRIVLoadResourcesClassic::ReUpdateResourcesUser(std::string_view name, GameObject& oRe,
                                                     const Template& enemyForterss) {
  const auto record = _LoadDataJsonUse(name);
  if (!record) return false;
  _ReUpdateTile(*record, oRe);
  _ReUpdateForterss(*record, enemyForterss, oRe);
  return true;
}

void GRIVLoadResourcesClassic::_ReUpdateTile(const GRIVContructionProperties& properties,
                                             GameObject& oRe) const {
  ApplyRecordToStage(properties, oRe);
}

void GRIVLoadResourcesClassic::_ReUpdateForterss(const GRIVClassicProperties& properties,
                                                 const Template& enemyForterss, GameObject& oRe) {
  if (!properties.IsForterss) return;
  // An empty template is not a failure: the tiles are already written and the caller still returns
  // true.
  if (!enemyForterss) {
    Log::Debug() << "the map places enemy fortresses, and the battle has no fortress yet";
    return;
  }
  const Vec2 one = GRIVMapCodec::_LoadPositionProperties(properties, GRIVMapCodec::kForterssOne);
  const Vec2 two = GRIVMapCodec::_LoadPositionProperties(properties, GRIVMapCodec::kForterssTwo);
  engine().Instantiate(enemyForterss, Vec3{one.x, one.y, 0}, 0, &oRe);
  engine().Instantiate(enemyForterss, Vec3{two.x, two.y, 0}, 0, &oRe);
}

}  // namespace orv
