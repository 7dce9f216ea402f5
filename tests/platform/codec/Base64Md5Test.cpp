/*
 * Checks the Base64 and MD5 codecs against fixed text and digest pairs. Base64 is tested in both
 * directions and then for strictness, since Decode must refuse any text that Encode would not
 * produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/Md5.h"

namespace orv {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // Lengths 0 to 6 meet each remainder by three at least twice, and so every padding: none, two
  // signs or one. The empty text decodes to no bytes, which differs from a refusal.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
  }
  // Zero bytes at both ends must survive, and the third byte's low six bits are all set, which
  // gives the '/'.
  const std::vector<std::uint8_t> binary{0x00, 0xFB, 0xFF, 0x3E, 0x00};
  EXPECT_EQ(Base64::Encode(binary), "APv/PgA=");
  EXPECT_EQ(Base64::Decode("APv/PgA="), binary);
}

TEST(Base64, RejectsTextThatIsNotExactlyBase64) {
  // "Zh==" and "Zm9=" carry bits past their data: no encoder writes them.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!==", "Zg==\n", " Zg==", "Zm9v\nYmFy", "====", "Zm-_",
                           "Zh==", "Zm9=", "AP//PgB="}) {
    // In "Zh==" the 'h' is 33, binary 100001. Only its top two bits are data, so the last bit is
    // stray; 'g', 32, is the valid form.
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
}

TEST(Md5, DigestsTheReferenceVectors) {
  // The 80-character text is longer than one 64-byte MD5 block, so the state must carry over into
  // a second.
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"}};
  for (const auto& [text, hex] : vectors)
    EXPECT_EQ(Md5::Hex(Md5::Of(std::string_view(text)), false), hex) << text;
  EXPECT_EQ(Md5::Hex(Md5::Of(std::string_view("abc")), true), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace orv
