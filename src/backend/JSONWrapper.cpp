/*
 * Reads the fields shared by the replies; absent or null ones keep their defaults, 0 or empty
 * text, and still count as success.
 */
#include "backend/JSONWrapper.h"

#include <nlohmann/json.hpp>

#include "backend/ReplyFields.h"

namespace orv {

bool JSONWrapper::ReadWrapper(const nlohmann::json& object) {
  return ReplyFields::Int(object, "Result", Result) && ReplyFields::Int(object, "Code", Code) &&
         ReplyFields::Text(object, "Token", Token) && ReplyFields::Text(object, "GameName", GameName) &&
         ReplyFields::Text(object, "DevName", DevName);
}

}  // namespace orv
