#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace orv {

struct RgbaImage;

// One promoted game of the backend's promotion list. ImageData is the decoded picture, filled by the client
// (from the device cache or a download), never read from the reply.
struct JSONPromoteItem {
  std::string GameName;
  std::string LinkImage;
  std::string LinkAndroid;
  std::string Description;
  std::shared_ptr<const RgbaImage> ImageData;

  // False when a field has the wrong kind of value.
  bool Read(const nlohmann::json& object);
};

}  // namespace orv
