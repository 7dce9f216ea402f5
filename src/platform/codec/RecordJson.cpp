/*
 * Serializes and parses JSON values, and copies members of a parsed object into fields the caller
 * owns. The Read overloads share one path: Member looks up the key, a type test follows, and the
 * field is assigned only if both succeed, so defaults set beforehand survive. Integers also pass a
 * range check in IntOf, and the Vec2 reader hands its two members to the float reader.
 */
#include "platform/codec/RecordJson.h"

#include <limits>

#include "platform/core/Log.h"

namespace orv::record_json {

std::string Dump(const RecordJson& json) {
  return json.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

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
// The pointer refers into `object`, so it must not outlive it.
const RecordJson* Member(const RecordJson& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}
}  // namespace

void Read(const RecordJson& object, std::string_view key, std::string& field) {
  if (const auto* value = Member(object, key); value && value->is_string())
    field = value->get_ref<const std::string&>();
}

void Read(const RecordJson& object, std::string_view key, bool& field) {
  if (const auto* value = Member(object, key); value && value->is_boolean()) field = value->get<bool>();
}

namespace {
std::optional<int> IntOf(const RecordJson& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // Unsigned values are compared as unsigned first: 18446744073709551615 read as a signed 64-bit
  // number would become -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}
}  // namespace

void Read(const RecordJson& object, std::string_view key, int& field) {
  const auto* value = Member(object, key);
  if (!value) return;
  if (const auto number = IntOf(*value)) field = *number;
}

void Read(const RecordJson& object, std::string_view key, std::vector<int>& field) {
  const auto* value = Member(object, key);
  if (!value || !value->is_array()) return;
  // Items gather in a local list, so [1, 2, "x"] leaves the field untouched instead of half
  // filled; an empty array does clear it.
  std::vector<int> items;
  items.reserve(value->size());
  for (const auto& item : *value) {
    const auto number = IntOf(item);
    if (!number) return;
    items.push_back(*number);
  }
  field = std::move(items);
}

void Read(const RecordJson& object, std::string_view key, float& field) {
  if (const auto* value = Member(object, key); value && value->is_number()) field = value->get<float>();
}

// The members are read independently: {"x": 1} sets x and keeps the old y.
void Read(const RecordJson& object, std::string_view key, Vec2& field) {
  const auto* value = Member(object, key);
  if (!value || !value->is_object()) return;
  Read(*value, "x", field.x);
  Read(*value, "y", field.y);
}

}  // namespace orv::record_json
