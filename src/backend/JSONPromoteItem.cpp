/*
 * Fills a promoted game's text fields from its JSON object, stopping at the first wrong kind, so
 * earlier fields may already be set.
 */
#include "backend/JSONPromoteItem.h"

#include <nlohmann/json.hpp>

#include "backend/ReplyFields.h"

namespace orv {

bool JSONPromoteItem::Read(const nlohmann::json& object) {
  return ReplyFields::Text(object, "GameName", GameName) &&
         ReplyFields::Text(object, "LinkImage", LinkImage) &&
         ReplyFields::Text(object, "LinkAndroid", LinkAndroid) &&
         ReplyFields::Text(object, "Description", Description);
}

}  // namespace orv
