/*
 * Bad input does not throw here: invalid UTF-8 is replaced on writing, and malformed text parses
 * to nullopt.
 */
#include "platform/codec/Json.h"

namespace orv {

std::string JsonText::Compact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<Json> JsonText::Parse(std::string_view text) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace orv
