#include "platform/codec/Png.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

// A picture whose every pixel differs, with all alpha values, including colour under full transparency.
RgbaImage Pattern(int width, int height) {
  RgbaImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = image.At(x, y);
      p[0] = static_cast<std::uint8_t>(x * 37 + y);
      p[1] = static_cast<std::uint8_t>(y * 53 + x * 3);
      p[2] = static_cast<std::uint8_t>(x ^ y);
      p[3] = static_cast<std::uint8_t>((x + y * width) * 11);
    }
  }
  return image;
}

TEST(Png, RoundTripKeepsEveryPixel) {
  for (auto [width, height] : {std::pair{1, 1}, {3, 2}, {64, 17}, {5, 300}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const RgbaImage original = Pattern(width, height);
    const std::vector<std::uint8_t> bytes = Png::Encode(original);
    ASSERT_FALSE(bytes.empty());
    const std::optional<RgbaImage> decoded = Png::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, original);
  }
}

TEST(Png, EncodingIsDeterministic) {
  const RgbaImage image = Pattern(40, 30);
  EXPECT_EQ(Png::Encode(image), Png::Encode(image));
}

TEST(Png, EncodeRefusesImagesWithoutConsistentPixels) {
  EXPECT_TRUE(Png::Encode(RgbaImage{}).empty());
  RgbaImage shortBuffer(4, 4);
  shortBuffer.pixels.pop_back();
  EXPECT_TRUE(Png::Encode(shortBuffer).empty());
}

TEST(Png, DecodeRejectsWhatIsNotAWholePng) {
  const std::vector<std::uint8_t> valid = Png::Encode(Pattern(9, 7));
  EXPECT_FALSE(Png::Decode({}).has_value());
  EXPECT_FALSE(Png::Decode(std::vector<std::uint8_t>(valid.begin(), valid.begin() + 8)).has_value());
  std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(Png::Decode(text).has_value());
  for (std::size_t length = 0; length < valid.size() - 12; length += 7) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(Png::Decode(std::span(valid.data(), length)).has_value());
  }
}

// The decoder is not told where the bytes end: a picture chunk that claims more than the file holds kept it
// busy for a minute on a 1 KB file. Such a file, and one without its end chunk, is refused before decoding.
TEST(Png, DecodeRefusesChunksThatRunPastTheEnd) {
  std::vector<std::uint8_t> bytes = Png::Encode(Pattern(9, 7));
  ASSERT_TRUE(Png::Decode(bytes).has_value());
  const std::size_t data = 8 + 12 + 13;  // the first chunk after the header chunk
  ASSERT_EQ(std::string(bytes.begin() + data + 4, bytes.begin() + data + 8), "IDAT");
  auto claimsMore = bytes;
  claimsMore[data + 1] = 0x04;  // a length of about 262 000 bytes
  EXPECT_FALSE(Png::Decode(claimsMore).has_value());
  auto noEnd = bytes;
  noEnd.resize(bytes.size() - 12);
  EXPECT_FALSE(Png::Decode(noEnd).has_value());
}

TEST(Png, DecodeRefusesHugeClaimedSizeBeforeAllocating) {
  std::vector<std::uint8_t> bytes = Png::Encode(Pattern(2, 2));
  // Width and height in the header chunk become 65535 × 65535; the check comes before the CRC is read.
  for (std::size_t i : {16u, 17u, 20u, 21u}) bytes[i] = 0;
  for (std::size_t i : {18u, 19u, 22u, 23u}) bytes[i] = 0xFF;
  EXPECT_FALSE(Png::Decode(bytes).has_value());
  // The largest sides the header can hold: their product does not fit in 64 signed bits.
  for (std::size_t i = 16; i < 24; ++i) bytes[i] = 0xFF;
  EXPECT_FALSE(Png::Decode(bytes).has_value());
}

TEST(Png, DecodeSurvivesDamagedAndRandomBytes) {
  const RgbaImage original = Pattern(6, 5);
  const std::vector<std::uint8_t> valid = Png::Encode(original);
  std::mt19937 random(7);
  for (std::size_t i = 8; i < valid.size(); ++i) {
    std::vector<std::uint8_t> damaged = valid;
    damaged[i] ^= static_cast<std::uint8_t>(1 + random() % 255);
    const std::optional<RgbaImage> decoded = Png::Decode(damaged);
    if (decoded) {
      EXPECT_TRUE(decoded->Consistent());
    }
  }
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> noise(valid.begin(), valid.begin() + 33);
    noise.resize(33 + random() % 400);
    for (std::size_t i = 33; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(random());
    const std::optional<RgbaImage> decoded = Png::Decode(noise);
    if (decoded) {
      EXPECT_TRUE(decoded->Consistent());
    }
  }
}

}  // namespace
}  // namespace orv
