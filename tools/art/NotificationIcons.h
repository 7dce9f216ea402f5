#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ArtSource.h"

namespace orv::art {

// The pictures of the game's desktop notifications, under the icon names the reminders carry: "icon_1", the
// small icon that stands for the game (the player's tank), and "icon_0", the note's large picture (the tank
// on a blue badge, the reminders' colour).
std::vector<std::pair<std::string, Canvas>> NotificationIcons(const ArtSource& source);
// Writes them as <folder>/<name>.png; returns the files written. Throws std::runtime_error when one cannot be
// written.
std::vector<std::filesystem::path> WriteNotificationIcons(const ArtSource& source,
                                                          const std::filesystem::path& folder);

}  // namespace orv::art
