#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battlefield/GRIVContructionProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVClassicProperties;

// Applies campaign map records to a stage: the record's cell strings into the stage's layers, and the enemy
// fortresses the record places.
class GRIVLoadResourcesClassic : public Component {
 public:
  enum class PositionForterss : int { ForterssOne = -111, ForterssTwo = -222 };

  std::string FORMAT_NAME = "Map_{0}.{1}";
  std::string NAME_FOLDER_EDITOR = "MapClassic";

  // Reads record `name` (the map number) from the campaign pack and applies it to `oRe`, placing copies of
  // `enemyForterss`. False when the record cannot be read; the stage is then left as it was.
  virtual bool ReUpdateResources(std::string_view name, GameObject& oRe, const Template& enemyForterss);
  // The same for a record in a plain file of the map tools.
  virtual bool ReUpdateResourcesUser(std::string_view name, GameObject& oRe, const Template& enemyForterss);

 protected:
  virtual std::unique_ptr<GRIVContructionProperties> _LoadDataJson(std::string_view name);
  // The record of the plain file "MapAllTest/<name>" below the app's data folder.
  std::unique_ptr<GRIVClassicProperties> _LoadDataJsonUse(std::string_view name) const;
  void _ReUpdateTile(const GRIVContructionProperties& properties, GameObject& oRe) const;
  void _ReUpdateForterss(const GRIVClassicProperties& properties, const Template& enemyForterss,
                         GameObject& oRe);
  std::string _FormatNameFile(std::string_view name, std::string_view ext) const;

  // The record in `text`, or nullptr (and a log line naming `what`) when there is none or it does not parse.
  template <class Record>
  static std::unique_ptr<Record> _ParseRecord(const std::optional<std::string>& text,
                                              const std::string& what) {
    auto record = std::make_unique<Record>();
    if (text && record->ReadJson(*text)) return record;
    _CannotRead(what);
    return nullptr;
  }
  static void _CannotRead(const std::string& what);
};

}  // namespace orv
