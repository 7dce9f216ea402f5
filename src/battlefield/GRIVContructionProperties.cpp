/*
 * Turns a map record into JSON text and back. ToJson and ReadJson deal with the text and call the
 * virtual WriteFields and ReadFields for the contents, so a derived record extends the format by
 * overriding those two and calling the base versions from them.
 */
#include "battlefield/GRIVContructionProperties.h"

namespace orv {

std::string GRIVContructionProperties::ToJson() const {
  RecordJson json = RecordJson::object();
  WriteFields(json);
  return record_json::Dump(json);
}

bool GRIVContructionProperties::ReadJson(std::string_view text) {
  const auto json = record_json::Parse(text, "map record");
  if (!json || !json->is_object()) return false;
  ReadFields(*json);
  return true;
}

void GRIVContructionProperties::WriteFields(RecordJson& json) const {
  json["Snow"] = Snow;
  json["Forest"] = Forest;
  json["Steel"] = Steel;
  json["Water"] = Water;
  json["Brick"] = Brick;
  json["BrickEagle"] = BrickEagle;
}

void GRIVContructionProperties::ReadFields(const RecordJson& json) {
  record_json::Read(json, "Snow", Snow);
  record_json::Read(json, "Forest", Forest);
  record_json::Read(json, "Steel", Steel);
  record_json::Read(json, "Water", Water);
  record_json::Read(json, "Brick", Brick);
  record_json::Read(json, "BrickEagle", BrickEagle);
}

}  // namespace orv
