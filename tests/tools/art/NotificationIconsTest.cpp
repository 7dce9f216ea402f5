/*
 * Checks the notification icons drawn from the shipped art in two ways: the written files are
 * decoded for their names and sizes, and the canvases are searched for colours. The colour helpers
 * use wide thresholds, so shading may change without failing the test.
 */
#include "NotificationIcons.h"

#include <gtest/gtest.h>

#include "platform/codec/Png.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv::art {
namespace {

// Only opaque pixels count. White fails because its blue is too high, while (255, 200, 40) passes.
bool Yellowish(Rgba c) {
  return c.a == 255 && c.r > 180 && c.g > 120 && c.b < 120;
}
// Blue has to exceed red by more than 60, which keeps out greys and white: for (200, 200, 200),
// 200 > 260 is false.
bool Blueish(Rgba c) {
  return c.a == 255 && c.b > 150 && c.b > c.r + 60;
}
int Count(const Canvas& picture, bool (*kind)(Rgba)) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) count += kind(picture.Get(x, y)) ? 1 : 0;
  return count;
}

// The large picture is the player's yellow tank on a round blue badge; the small icon the tank alone, on
// nothing, so that it sits on any desktop colour.
TEST(NotificationIcons, TheBadgeCarriesTheTankAndTheSmallIconIsTheTankAlone) {
  const auto source = ArtSource::LoadFolder(std::string(ORVELLO_CONTENT_DIR) + "/art");
  test::TempFolder folder;
  const auto files = WriteNotificationIcons(source, folder.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0], folder / "icon_0.png");
  EXPECT_EQ(files[1], folder / "icon_1.png");

  const auto largeBytes = Files::ReadAllBytes(files[0]);
  const auto smallBytes = Files::ReadAllBytes(files[1]);
  ASSERT_TRUE(largeBytes && smallBytes);
  const auto large = Png::Decode(*largeBytes);
  const auto small = Png::Decode(*smallBytes);
  ASSERT_TRUE(large && small);
  EXPECT_EQ(large->width, 128);
  EXPECT_EQ(large->height, 128);
  EXPECT_EQ(small->width, 64);
  EXPECT_EQ(small->height, 64);
  const auto icons = NotificationIcons(source);
  const Canvas& badge = icons[0].second;
  const Canvas& tank = icons[1].second;
  EXPECT_EQ(badge.Get(0, 0).a, 0) << "the badge is round";
  // The point (64, 10) lies on the middle column near the top of the 128-pixel badge, above the
  // tank.
  EXPECT_TRUE(Blueish(badge.Get(64, 10))) << "the badge's face is blue";
  EXPECT_GT(Count(badge, Yellowish), 400) << "the tank fills the middle of the badge";
  EXPECT_EQ(Count(tank, Blueish), 0);
  EXPECT_GT(Count(tank, Yellowish), 200);
  EXPECT_EQ(tank.Get(0, 0).a, 0);
}

}  // namespace
}  // namespace orv::art
