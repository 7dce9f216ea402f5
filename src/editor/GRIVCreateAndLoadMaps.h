#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "battlefield/GRIVContructionProperties.h"
#include "profile/GRIVSingleton.h"

namespace orv {

// The player's own map files: "Map_<device id>_<name>.json" records in the persistent data folder. One shared
// instance. This part reads a saved map into a stage for the battle; saving belongs to the editor.
class GRIVCreateAndLoadMaps : public GRIVSingleton<GRIVCreateAndLoadMaps> {
 public:
  static constexpr std::string_view FORMAT_NAME = "Map_{0}_{1}.{2}";

  // Fills the layers of `oResources` from the own map file `name` (a full file name, as the profile stores
  // it) and returns `oResources`; nullptr when there is no record to read.
  GameObject* LoadResourceContruction(GameObject& oResources, std::string_view name);

  // Where an own map file of this name lies.
  static std::filesystem::path _GetPathCreate(std::string_view name);

 private:
  static std::unique_ptr<GRIVContructionProperties> _LoadContruction(std::string_view name);
};

}  // namespace orv
