#include "backend/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ProfileFixture.h"

namespace orv {
namespace {

RgbaImage Picture(int width, int height) {
  RgbaImage image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 7);
  return image;
}

TEST(FileUtils, APictureSavedAsPngLoadsBackWithItsSize) {
  test::TempFolder folder;
  const auto file = folder.path() / "promote-res" / "Reef Runner.png";  // the folder is made on the way
  const RgbaImage picture = Picture(37, 12);
  ASSERT_TRUE(FileUtils::SaveImage(file, &picture));
  const auto loaded = FileUtils::LoadImage(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 37);
  EXPECT_EQ(loaded->height, 12);
  EXPECT_EQ(*loaded, picture);

  const RgbaImage other = Picture(5, 5);
  ASSERT_TRUE(FileUtils::SaveImage(file, &other));
  EXPECT_EQ(FileUtils::LoadImage(file)->width, 5);
}

TEST(FileUtils, MissingOrBrokenPicturesLoadAsNothing) {
  test::TempFolder folder;
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "absent" / "x.png"));
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "x.png"));
  std::ofstream(folder.path() / "junk.png") << "not a picture";
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "junk.png"));
}

TEST(FileUtils, SavingNoPictureFailsAndAFailedWriteIsIgnored) {
  test::TempFolder folder;
  EXPECT_FALSE(FileUtils::SaveImage(folder.path() / "none.png", nullptr));
  const RgbaImage empty;
  EXPECT_FALSE(FileUtils::SaveImage(folder.path() / "empty.png", &empty));
  std::ofstream(folder.path() / "file") << "x";
  const RgbaImage picture = Picture(2, 2);
  EXPECT_TRUE(FileUtils::SaveImage(folder.path() / "file" / "inside.png", &picture));
}

}  // namespace
}  // namespace orv
