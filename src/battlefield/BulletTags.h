/*
 * Names the bullet tags and tells by exact comparison whether a tag is a bullet's and whether the
 * player's side fired it.
 */
#pragma once

#include <string_view>

namespace orv {

// The tags bullets carry, by who fired them.
struct BulletTags {
  static constexpr std::string_view kPlayer = "BulletPlayer";
  static constexpr std::string_view kLaser = "BulletLaser";
  static constexpr std::string_view kHelp = "BulletHelp";
  static constexpr std::string_view kBot = "BulletBot";

  static bool IsBullet(std::string_view tag) {
    return tag == kPlayer || tag == kLaser || tag == kHelp || tag == kBot;
  }
  // False covers bot bullets and non-bullet tags alike.
  static bool IsPlayerSide(std::string_view tag) { return tag == kPlayer || tag == kLaser || tag == kHelp; }
};

}  // namespace orv
