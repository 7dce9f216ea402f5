#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// JSON values for the game's records: object fields keep the order in which they are written (declaration
// order, base class first), and numbers with a fraction are single-precision floats, so that a float is written
// as the shortest text that reads back as the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

class JsonText {
 public:
  // Compact text: no white space. Text that is not valid UTF-8 is written with replacement characters.
  static std::string Compact(const Json& value);
  // Nothing for text that is not one JSON value.
  static std::optional<Json> Parse(std::string_view text);

  // A record through its to_json / from_json (found by argument-dependent lookup).
  template <class T>
  static std::string Write(const T& record) {
    Json json;
    to_json(json, record);
    return Compact(json);
  }
  // Nothing when the text is not JSON or does not have the record's shape.
  template <class T>
  static std::optional<T> Read(std::string_view text) {
    auto json = Parse(text);
    if (!json) return std::nullopt;
    try {
      T record{};
      from_json(*json, record);
      return record;
    } catch (const Json::exception&) {
      return std::nullopt;
    }
  }
};

// For from_json of records: a missing field keeps its value; a value of the wrong type, or a record that is not
// an object, throws Json::exception.
template <class T>
void ReadField(const Json& json, const char* name, T& field) {
  if (json.is_object() && !json.contains(name)) return;
  json.at(name).get_to(field);
}

}  // namespace orv
