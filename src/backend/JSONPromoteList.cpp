/*
 * Parses the promotion list reply as a whole: one bad wrapper field or item discards everything.
 */
#include "backend/JSONPromoteList.h"

#include <nlohmann/json.hpp>

#include "backend/ReplyFields.h"

namespace orv {

std::optional<JSONPromoteList> JSONPromoteList::Parse(std::string_view text) {
  const auto object = ReplyFields::ParseObject(text);
  JSONPromoteList reply;
  if (!object || !reply.ReadWrapper(*object)) return std::nullopt;
  if (const nlohmann::json* data = ReplyFields::Member(*object, "Data")) {
    JSONPromoteListData read;
    if (!data->is_object() || !read.Read(*data)) return std::nullopt;
    // Assigned only after a full read, so Data is either absent or complete; an absent or null
    // "Data" still gives a reply.
    reply.Data = std::move(read);
  }
  return reply;
}

}  // namespace orv
