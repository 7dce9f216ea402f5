/*
 * Loads picture maps by reusing the campaign loader with another file name pattern and pack, and
 * places no fortresses.
 */
#include "battlefield/GRIVLoadResourcesNice.h"

#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVNiceProperties.h"

namespace orv {

bool GRIVLoadResourcesNice::ReUpdateResources(std::string_view name, GameObject& oRe, const Template&) {
  // Must be set before _LoadDataJson, whose _FormatNameFile reads this member: name "3" then gives
  // "MapNice_3.json".
  FORMAT_NAME = "MapNice_{0}.{1}";
  NAME_FOLDER_EDITOR = "MapNice";
  const auto record = _LoadDataJson(name);
  if (!record) return false;
  _ReUpdateTile(*record, oRe);
  return true;
}

std::unique_ptr<GRIVContructionProperties> GRIVLoadResourcesNice::_LoadDataJson(std::string_view name) {
  const std::string entry = _FormatNameFile(name, GRIVMapCodec::kExtension);
  return _ParseRecord<GRIVNiceProperties>(GRIVFlashScene::GetDataNiceAB(entry), "picture map " + entry);
}

}  // namespace orv
