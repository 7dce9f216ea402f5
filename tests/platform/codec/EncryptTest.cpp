/*
 * Checks the XOR scrambler for pack bytes, the hex encoding of names, and the keys both depend on.
 * Scrambling and unscrambling are the same operation, so the tests apply DecryptBytes in both
 * directions. Encrypt keeps its keys between calls: Initialize must run before DecryptFile or the
 * DecryptBytes overload without a key. ContentKeys supplies the keys and lets the environment
 * replace them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/codec/Encrypt.h"
#include "platform/content/ContentKeys.h"
#include "support/RandomBytes.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

TEST(Encrypt, ScramblingTwiceGivesBackTheBytes) {
  const Bytes key = test::RandomBytes(122, 7);
  // The lengths surround the key's 122 bytes, where the full XOR of the head gives way to the
  // sparse steps.
  for (const std::size_t length : {0u, 1u, 4u, 121u, 122u, 123u, 129u, 1000u, 65537u}) {
    const Bytes original = test::RandomBytes(length, static_cast<unsigned>(length));
    Bytes data = original;
    Encrypt::DecryptBytes(data, key);
    if (length > 0) {
      EXPECT_NE(data, original) << length;
    }
    // A second pass undoes the first because the touched positions depend on the data and key
    // lengths, not on the contents.
    Encrypt::DecryptBytes(data, key);
    EXPECT_EQ(data, original) << length;
  }
}

// The scrambler's steps as first written, one division per remainder: packs made by any build must open.
void ScrambleByDivision(Bytes& data, const Bytes& key) {
  const std::size_t head = std::min(key.size(), data.size());
  for (std::size_t i = 0; i < head; ++i) data[i] ^= key[i];
  // The first step comes from the data length, so files of different lengths are touched at
  // different places.
  std::size_t b = data.size() % 7;
  for (std::size_t n = head; n < data.size();) {
    data[n] ^= key[n % key.size()];
    // Keeps each step between 1 and 15 bytes. The addition below can raise b to 18, and it uses n
    // after the move. Changing this order would touch other bytes.
    b %= 15;
    n += b + 1;
    b += n % 5;
  }
}

TEST(Encrypt, TouchesTheSameBytesAsTheStepsComputedByDivision) {
  // Keys shorter than a step wrap more than once between two touched bytes.
  for (const std::size_t keyLength : {1u, 2u, 3u, 7u, 14u, 15u, 16u, 122u}) {
    const Bytes key = test::RandomBytes(keyLength, static_cast<unsigned>(keyLength));
    for (const std::size_t length : {0u, 1u, 13u, 15u, 16u, 17u, 121u, 122u, 123u, 500u, 4099u, 65537u}) {
      const Bytes original = test::RandomBytes(length, static_cast<unsigned>(length + 1));
      Bytes expected = original;
      ScrambleByDivision(expected, key);
      Bytes data = original;
      Encrypt::DecryptBytes(data, key);
      EXPECT_EQ(data, expected) << "key " << keyLength << ", length " << length;
    }
  }
}

// Worked by hand: the head covers bytes 0 to 3 and b starts as 10 % 7 = 3. Byte 4 is touched, n
// moves by 4 to 8, and b becomes 3 + 8 % 5 = 6. Byte 8 is touched and the next step, to 15, leaves
// the data. Both use key[0], as 4 and 8 are multiples of the key length.
TEST(Encrypt, TenBytesWithAFourByteKeyTouchBytesZeroToFourAndEight) {
  const Bytes key{0x11, 0x22, 0x33, 0x44};
  Bytes data(10, 0);
  Encrypt::DecryptBytes(data, key);
  const Bytes expected{0x11, 0x22, 0x33, 0x44, 0x11, 0, 0, 0, 0x11, 0};
  EXPECT_EQ(data, expected);
}

TEST(Encrypt, AFileShorterThanTheKeyIsXoredWithTheKeysFirstBytesOnly) {
  const Bytes key = test::RandomBytes(122, 3);
  Bytes data(5, 0xFF);
  Encrypt::DecryptBytes(data, key);
  for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(data[i], 0xFF ^ key[i]) << i;
}

// ScrambleByDivision cannot serve as the reference here, because its remainder by key.size() needs
// a key that is not empty.
TEST(Encrypt, AnEmptyKeyLeavesTheBytesAlone) {
  const Bytes original = test::RandomBytes(50, 1);
  Bytes data = original;
  Encrypt::DecryptBytes(data, Bytes{});
  EXPECT_EQ(data, original);
}

TEST(Encrypt, InitializeKeepsTheKeysAsUtf16LittleEndian) {
  // The bytes C3 A9 are UTF-8 for U+00E9, one UTF-16 unit stored as E9 00. A well-formed key has
  // 61 characters, hence the 122 bytes below.
  Encrypt::Initialize("Ab\xC3\xA9", "");
  EXPECT_EQ(Encrypt::KeyDecryptFile(), (Bytes{'A', 0, 'b', 0, 0xE9, 0}));
  EXPECT_TRUE(Encrypt::KeyDecryptMiniFile().empty());
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  EXPECT_EQ(Encrypt::KeyDecryptFile().size(), 122u);
}

TEST(Encrypt, DecryptFileReadsAndUnscramblesTheWholeFile) {
  test::TempFolder folder;
  Encrypt::Initialize(ContentKeys::FileKey(), "");
  const Bytes original = test::RandomBytes(5000, 9);
  Bytes scrambled = original;
  Encrypt::DecryptBytes(scrambled);
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllBytes(folder / "pack.up", scrambled, error));
  EXPECT_EQ(Encrypt::DecryptFile(folder / "pack.up"), original);
  // A missing file gives no value, which callers can tell apart from an empty file.
  EXPECT_EQ(Encrypt::DecryptFile(folder / "missing.up"), std::nullopt);
}

TEST(Encrypt, EncryptName) {
  EXPECT_EQ(Encrypt::EncryptName(ContentKeys::NameKey(), ""), "");
  EXPECT_EQ(Encrypt::EncryptName("AB", "abc"), "202022");   // 'a'^'A', 'b'^'B', 'c'^'A'
  EXPECT_EQ(Encrypt::EncryptName(u"A", u"\u0100"), "141");  // wide characters keep all their digits
  EXPECT_EQ(Encrypt::EncryptName("A", "A"), "00");          // at least two digits
  const std::string stem = Encrypt::EncryptName(ContentKeys::NameKey(), "gameplay");
  // Eight ASCII letters give two digits each, so the stem has sixteen.
  EXPECT_TRUE(std::regex_match(stem, std::regex("[0-9a-f]{16}"))) << stem;
}

TEST(ContentKeys, WellFormedKeys) {
  EXPECT_TRUE(ContentKeys::IsWellFormed(ContentKeys::DefaultFileKey()));
  EXPECT_TRUE(ContentKeys::IsWellFormed(ContentKeys::DefaultNameKey()));
  EXPECT_NE(ContentKeys::DefaultFileKey(), ContentKeys::DefaultNameKey());
  const std::string good = std::string(40, 'a') + "_File" + std::string(16, '1');
  EXPECT_TRUE(ContentKeys::IsWellFormed(good));
  // Apart from the empty one, each text spoils a single thing in the good key: one character too
  // few, one too many, a wrong separator, a digit inside the tag, or a sign among the first forty.
  for (const std::string& bad :
       {good.substr(1), good + "x", std::string(40, 'a') + "-File" + std::string(16, '1'),
        std::string(40, 'a') + "_Fi1e" + std::string(16, '1'),
        std::string(39, 'a') + "!_File" + std::string(16, '1'), std::string()}) {
    EXPECT_FALSE(ContentKeys::IsWellFormed(bad)) << bad;
  }
}

TEST(ContentKeys, TheEnvironmentReplacesAKeyOnlyWithAWellFormedOne) {
  const std::string other = std::string(40, 'Z') + "_NameAnotherSuffix012";
  ASSERT_TRUE(ContentKeys::IsWellFormed(other));
  // The key is looked up on each call, so a change shows at once. The variable belongs to the
  // whole process and has to be unset at the end, or later tests would see it.
  setenv("ORVELLO_NAME_KEY", other.c_str(), 1);
  EXPECT_EQ(ContentKeys::NameKey(), other);
  EXPECT_TRUE(ContentKeys::Overridden());
  setenv("ORVELLO_NAME_KEY", "short", 1);
  EXPECT_EQ(ContentKeys::NameKey(), ContentKeys::DefaultNameKey());
  unsetenv("ORVELLO_NAME_KEY");
  EXPECT_FALSE(ContentKeys::Overridden());
}

}  // namespace
}  // namespace orv
