#pragma once

#include <string_view>

#include "profile/GRIVSingleton.h"

namespace orv {

// The map upload front that the level editor calls after saving a map while the device is online. This game
// uploads nothing: UploadStorage reads and sends nothing and returns at once, so that an upload service can
// later be plugged in here without changing the editor. One shared instance that outlives scene changes.
class GRIVFirebaseStorage : public GRIVSingleton<GRIVFirebaseStorage> {
 public:
  // Called as UploadStorage("MapContruction", "Android", <saved map's file name>).
  void UploadStorage(std::string_view /*mapContruction*/, std::string_view /*platform*/,
                     std::string_view /*name*/) {}
};

}  // namespace orv
