#pragma once

#include <optional>
#include <string_view>

#include "backend/JSONAppInfoData.h"
#include "backend/JSONWrapper.h"

namespace orv {

// The reply to "AppInfo".
struct JSONAppInfo : JSONWrapper {
  std::optional<JSONAppInfoData> Data;  // present when the reply holds a "Data" object

  // Nothing when the text is not a JSON object or a field has the wrong kind of value.
  static std::optional<JSONAppInfo> Parse(std::string_view text);
};

}  // namespace orv
