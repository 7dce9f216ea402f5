/*
 * Adds the fortress flag and two enemy positions to a map record's JSON. Both overrides call the
 * base class first, and each key, IsForterss included, must be spelled alike in both for records
 * to read back.
 */
#include "battlefield/GRIVClassicProperties.h"

namespace orv {

void GRIVClassicProperties::WriteFields(RecordJson& json) const {
  GRIVContructionProperties::WriteFields(json);
  json["IsForterss"] = IsForterss;
  json["PositionEnemyOne"] = record_json::FromVec2(PositionEnemyOne);
  json["PositionEnemyTwo"] = record_json::FromVec2(PositionEnemyTwo);
}

void GRIVClassicProperties::ReadFields(const RecordJson& json) {
  GRIVContructionProperties::ReadFields(json);
  record_json::Read(json, "IsForterss", IsForterss);
  record_json::Read(json, "PositionEnemyOne", PositionEnemyOne);
  record_json::Read(json, "PositionEnemyTwo", PositionEnemyTwo);
}

}  // namespace orv
