/*
 * Reads the "Items" list into JSONPromoteItem values, keeping their order. After a failure the
 * items read so far remain, so the caller must drop the object.
 */
#include "backend/JSONPromoteListData.h"

#include <nlohmann/json.hpp>

#include "backend/ReplyFields.h"

namespace orv {

bool JSONPromoteListData::Read(const nlohmann::json& object) {
  const nlohmann::json* items = ReplyFields::Member(object, "Items");
  if (!items) return true;
  if (!items->is_array()) return false;
  Items.reserve(items->size());
  for (const nlohmann::json& entry : *items) {
    JSONPromoteItem item;
    if (!entry.is_object() || !item.Read(entry)) return false;
    Items.push_back(std::move(item));
  }
  return true;
}

}  // namespace orv
