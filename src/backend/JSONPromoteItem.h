#pragma once

#include <memory>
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
};

}  // namespace orv
