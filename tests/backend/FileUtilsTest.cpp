/*
 * Checks that pictures written by SaveImage come back from LoadImage unchanged, and that bytes
 * which cannot be decoded come back as nothing. Each test builds its pictures in memory and works
 * in a temporary folder of its own, so the tests share no files.
 */
#include "backend/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <vector>

#include "platform/codec/Jpeg.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

RgbaImage Picture(int width, int height) {
  RgbaImage image(width, height);
  // The cast wraps at 256, so byte 37 holds 259 - 256 = 3. Neighbouring bytes all differ, so
  // swapped channels or shifted rows would fail the comparison.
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

  // Saving again to the same path must replace the larger picture.
  const RgbaImage other = Picture(5, 5);
  ASSERT_TRUE(FileUtils::SaveImage(file, &other));
  EXPECT_EQ(FileUtils::LoadImage(file)->width, 5);
}

TEST(FileUtils, MissingOrBrokenPicturesLoadAsNothing) {
  test::TempFolder folder;
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "absent" / "x.png"));
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "x.png"));
  // The temporary stream closes at the end of the statement, so the bytes are on disk before
  // LoadImage reads them.
  std::ofstream(folder.path() / "junk.png") << "not a picture";
  EXPECT_FALSE(FileUtils::LoadImage(folder.path() / "junk.png"));
}

TEST(FileUtils, AJpegFileLoadsWithItsSizeAndColours) {
  test::TempFolder folder;
  RgbaImage picture(40, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x) {
      std::uint8_t* p = picture.At(x, y);
      p[0] = x < 20 ? 220 : 20;
      p[1] = 120;
      p[2] = x < 20 ? 30 : 200;
      p[3] = 255;
    }
  const auto bytes = Jpeg::Encode(picture);
  ASSERT_TRUE(Jpeg::LooksLikeJpeg(bytes));
  std::ofstream(folder.path() / "shot.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto loaded = FileUtils::LoadImage(folder.path() / "shot.jpg");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 40);
  EXPECT_EQ(loaded->height, 24);
  EXPECT_NEAR(loaded->At(5, 5)[0], 220, 16);  // lossy, but the colours stay
  EXPECT_NEAR(loaded->At(35, 5)[2], 200, 16);
  EXPECT_EQ(loaded->At(35, 5)[3], 255);

  // Cut short, or claiming a picture too large to hold, it loads as nothing.
  EXPECT_FALSE(FileUtils::DecodeImage(std::span(bytes).first(bytes.size() / 2)));
  std::vector<std::uint8_t> huge = bytes;
  // The bound keeps i + 8 inside the data. Four 0xFF bytes claim 65535 x 65535 pixels, about 17 GB
  // at four bytes each.
  for (std::size_t i = 2; i + 9 < huge.size(); ++i) {
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {  // the frame header: height, then width
      huge[i + 5] = huge[i + 6] = huge[i + 7] = huge[i + 8] = 0xFF;
      break;
    }
  }
  EXPECT_FALSE(FileUtils::DecodeImage(huge));
}

TEST(FileUtils, SavingNoPictureFailsAndAFailedWriteIsIgnored) {
  test::TempFolder folder;
  EXPECT_FALSE(FileUtils::SaveImage(folder.path() / "none.png", nullptr));
  const RgbaImage empty;
  EXPECT_FALSE(FileUtils::SaveImage(folder.path() / "empty.png", &empty));
  std::ofstream(folder.path() / "file") << "x";
  const RgbaImage picture = Picture(2, 2);
  // The parent is a regular file, so nothing can be written there, yet the result is true: it does
  // not prove that a file exists.
  EXPECT_TRUE(FileUtils::SaveImage(folder.path() / "file" / "inside.png", &picture));
}

}  // namespace
}  // namespace orv
