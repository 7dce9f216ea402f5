/*
 * Turns the app information reply into a JSONAppInfo, or into nothing when any part is unreadable.
 */
#include "backend/JSONAppInfo.h"

#include <nlohmann/json.hpp>

#include "backend/ReplyFields.h"

namespace orv {

std::optional<JSONAppInfo> JSONAppInfo::Parse(std::string_view text) {
  const auto object = ReplyFields::ParseObject(text);
  JSONAppInfo reply;
  if (!object || !reply.ReadWrapper(*object)) return std::nullopt;
  if (const nlohmann::json* data = ReplyFields::Member(*object, "Data")) {
    if (!data->is_object()) return std::nullopt;
    // Only presence is recorded; the object's members are not looked at.
    reply.Data.emplace();
  }
  return reply;
}

}  // namespace orv
