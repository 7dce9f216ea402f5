#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Reading the backend's JSON replies. A field that is absent keeps its value; a field present with another
// kind of value (a number for a text, a fraction or a number out of range for an integer) makes the reply
// unreadable.
class ReplyFields {
 public:
  ReplyFields() = delete;

  // The reply text as a JSON object; nothing for anything else.
  static std::optional<nlohmann::json> ParseObject(std::string_view text);
  static bool Text(const nlohmann::json& object, std::string_view key, std::string& into);
  static bool Int(const nlohmann::json& object, std::string_view key, int& into);
  // The member, or nothing when absent or null.
  static const nlohmann::json* Member(const nlohmann::json& object, std::string_view key);
};

}  // namespace orv
