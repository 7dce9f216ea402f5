#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vector.h"

namespace orv {

// JSON of plain records: keys keep the order in which they were set (fields in declaration order, base class
// first), and numbers are single-precision floats, written as the shortest text that reads back as the same
// float ("0.3", "-2.7", "3.0").
using RecordJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                        std::uint64_t, float>;

namespace record_json {

// Compact text, no line break. Invalid UTF-8 in strings is written as U+FFFD rather than failing.
std::string Dump(const RecordJson& json);
// The parsed value, or nullopt (with a log line naming `what`) for text that is not JSON.
std::optional<RecordJson> Parse(std::string_view text, std::string_view what);

RecordJson FromVec2(Vec2 v);

// Readers for fields of a parsed object: a missing key or a value of another type leaves `field` as it is.
void Read(const RecordJson& object, std::string_view key, std::string& field);
void Read(const RecordJson& object, std::string_view key, bool& field);
void Read(const RecordJson& object, std::string_view key, int& field);  // integers in the int range only
void Read(const RecordJson& object, std::string_view key,
          std::vector<int>& field);  // all items such integers
void Read(const RecordJson& object, std::string_view key, float& field);
void Read(const RecordJson& object, std::string_view key, Vec2& field);

}  // namespace record_json

}  // namespace orv
