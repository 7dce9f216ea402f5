/*
 * Checks and extracts values from reply JSON without throwing on malformed text. Text and Int
 * share one contract, built on Member: true with the target untouched for an absent or null field,
 * false for an unusable one.
 */
#include "backend/ReplyFields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace orv {

std::optional<nlohmann::json> ReplyFields::ParseObject(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next check.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

const nlohmann::json* ReplyFields::Member(const nlohmann::json& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

bool ReplyFields::Text(const nlohmann::json& object, std::string_view key, std::string& into) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return true;
  if (!value->is_string()) return false;
  into = value->get<std::string>();
  return true;
}

bool ReplyFields::Int(const nlohmann::json& object, std::string_view key, int& into) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return true;
  // Unsigned numbers are tested first, because a value above the 64-bit signed range would wrap
  // when read as signed: 18446744073709551615 would become -1 and pass. Here even 2147483648 is
  // refused.
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    into = static_cast<int>(number);
    return true;
  }
  if (!value->is_number_integer()) return false;
  const auto number = value->get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
  into = static_cast<int>(number);
  return true;
}

}  // namespace orv
