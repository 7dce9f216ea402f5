#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace orv {

// The fields every backend reply carries.
struct JSONWrapper {
  int Result = 0;
  int Code = 0;
  std::string Token;
  std::string GameName;
  std::string DevName;

  // False when a field has the wrong kind of value.
  bool ReadWrapper(const nlohmann::json& object);
};

}  // namespace orv
