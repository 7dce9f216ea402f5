/*
 * Draws the two pictures for desktop notifications and writes them as PNG files. NotificationIcons
 * pairs each picture with its icon name, and WriteNotificationIcons turns those names into file
 * names, so a rename there changes the files as well. Both pictures start from the same PlayerTank
 * recipe.
 */
#include "NotificationIcons.h"

#include <stdexcept>

#include "Shapes.h"
#include "platform/codec/Png.h"
#include "platform/files/Files.h"

namespace orv::art {

namespace {

// Desktops show a note's icons at 16 to 64 pixels and its picture larger; both are scaled down from these.
constexpr int kSmallScale = 2;  // the 32-pixel tank at 64 × 64
constexpr int kBadgeSize = 128;
constexpr int kBadgeTankScale = 3;

Canvas PlayerTank(const ArtSource& source) {
  return source.Recipe("tank_1", "tank_player", 0);
}

Canvas Badge(const ArtSource& source) {
  const auto role = [&](std::size_t shade) { return source.Colour("interface", "blue", shade); };
  Canvas badge = DrawRoundButton(kBadgeSize, source.Colour("interface", "edge"), role(0), role(1), role(2));
  const Canvas tank = PlayerTank(source).Outlined(source.Colour("interface", "edge")).Scaled(kBadgeTankScale);
  // Centred, then raised by 2: a 96-pixel tank on the 128-pixel badge goes to (16, 14).
  badge.Draw(tank, (kBadgeSize - tank.Width()) / 2, (kBadgeSize - tank.Height()) / 2 - 2);
  return badge;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> NotificationIcons(const ArtSource& source) {
  return {{"icon_0", Badge(source)}, {"icon_1", PlayerTank(source).Scaled(kSmallScale)}};
}

std::vector<std::filesystem::path> WriteNotificationIcons(const ArtSource& source,
                                                          const std::filesystem::path& folder) {
  std::error_code error;
  // This overload reports through the error code instead of throwing, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(folder, error);
  std::vector<std::filesystem::path> written;
  for (const auto& [name, picture] : NotificationIcons(source)) {
    const auto file = folder / (name + ".png");
    // A failure stops the loop with an exception; files written before it stay on disk.
    if (!Files::WriteAllBytes(file, Png::Encode(picture.Image()), error))
      throw std::runtime_error("cannot write " + file.string() + ": " + error.message());
    written.push_back(file);
  }
  return written;
}

}  // namespace orv::art
