#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "backend/JSONPromoteItem.h"

namespace orv {

// The data of the promotion list reply: the promoted games in the reply's order.
struct JSONPromoteListData {
  std::vector<JSONPromoteItem> Items;  // empty when "Items" is absent

  // False when "Items" is not a list of objects or an item has a field of the wrong kind.
  bool Read(const nlohmann::json& object);
};

}  // namespace orv
