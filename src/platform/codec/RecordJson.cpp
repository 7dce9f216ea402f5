#include "platform/codec/RecordJson.h"

#include "platform/core/Log.h"

namespace orv::record_json {

std::string Dump(const RecordJson& json) { return json.dump(-1, ' ', false, RecordJson::error_handler_t::replace); }

std::optional<RecordJson> Parse(std::string_view text, std::string_view what) {
  RecordJson parsed = RecordJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    Log::Warn() << what << ": not JSON";
    return std::nullopt;
  }
  return parsed;
}

RecordJson FromVec2(Vec2 v) {
  RecordJson json = RecordJson::object();
  json["x"] = v.x;
  json["y"] = v.y;
  return json;
}

namespace {
const RecordJson* Member(const RecordJson& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}
}  // namespace

void Read(const RecordJson& object, std::string_view key, std::string& field) {
  if (const auto* value = Member(object, key); value && value->is_string()) field = value->get_ref<const std::string&>();
}

void Read(const RecordJson& object, std::string_view key, bool& field) {
  if (const auto* value = Member(object, key); value && value->is_boolean()) field = value->get<bool>();
}

void Read(const RecordJson& object, std::string_view key, float& field) {
  if (const auto* value = Member(object, key); value && value->is_number()) field = value->get<float>();
}

void Read(const RecordJson& object, std::string_view key, Vec2& field) {
  const auto* value = Member(object, key);
  if (!value || !value->is_object()) return;
  Read(*value, "x", field.x);
  Read(*value, "y", field.y);
}

}  // namespace orv::record_json
