#pragma once

#include <optional>
#include <string_view>

#include "backend/JSONPromoteListData.h"
#include "backend/JSONWrapper.h"

namespace orv {

// The reply to "PromoteList".
struct JSONPromoteList : JSONWrapper {
  std::optional<JSONPromoteListData> Data;  // present when the reply holds a "Data" object

  // Nothing when the text is not a JSON object or a field has the wrong kind of value.
  static std::optional<JSONPromoteList> Parse(std::string_view text);
};

}  // namespace orv
