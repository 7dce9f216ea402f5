/*
 * Holds JSON text to exact results in both directions: values are dumped and compared with literal
 * strings, and texts are parsed and read into typed fields. Parse gives a result that tests false
 * on malformed text, while Read leaves its target as it was when a value does not fit.
 */
#include "platform/codec/RecordJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

namespace orv {
namespace {

TEST(RecordJson, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
  const std::pair<float, const char*> shortest[] = {{0.3f, "0.3"},   {-3.45f, "-3.45"}, {4.65f, "4.65"},
                                                    {0.15f, "0.15"}, {1.0f, "1.0"},     {1e-7f, "1e-07"}};
  for (const auto& [value, text] : shortest) EXPECT_EQ(record_json::Dump(RecordJson(value)), text);

  std::mt19937 random(99);
  // The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
  for (int i = 0; i < 20000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) continue;
    const std::string text = record_json::Dump(RecordJson(value));
    const auto back = record_json::Parse(text, "test");
    ASSERT_TRUE(back) << text;
    // Comparing bits also tells -0.0 from 0.0, which == takes as equal.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back->get<float>()), std::bit_cast<std::uint32_t>(value)) << text;
  }
}

TEST(RecordJson, ObjectsKeepTheirFieldOrderAndHaveNoWhiteSpace) {
  RecordJson json = RecordJson::object();
  json["z"] = 1;
  json["a"] = RecordJson::array({true, "t"});
  json["m"] = RecordJson::object({{"y", 0.5f}, {"x", -2}});
  // The keys are out of alphabetical order, so a sorting container would fail here.
  EXPECT_EQ(record_json::Dump(json), R"({"z":1,"a":[true,"t"],"m":{"y":0.5,"x":-2}})");
}

TEST(RecordJson, TextThatIsNotJsonParsesAsNothingAndBadUtf8IsReplaced) {
  for (const char* text : {"", "{", "{\"a\":1}x", "[1,]", "nul", "\"\xff\""}) {
    EXPECT_FALSE(record_json::Parse(text, "test")) << text;
  }
  // The lone byte FF becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(record_json::Dump(RecordJson("a\xff")), "\"a\xEF\xBF\xBD\"");
}

TEST(RecordJson, IntegerFieldsTakeOnlyIntegersInRange) {
  const auto json = record_json::Parse(
      R"({"a":7,"b":1.5,"c":"3","d":4294967296,"e":[1,-2,3],"f":[1,"x"],"g":[],"h":-2147483648})", "test");
  ASSERT_TRUE(json);
  int a = 0, b = 0, c = 0, d = 0, h = 0, missing = 9;
  std::vector<int> e, f{5}, g{5};
  record_json::Read(*json, "a", a);
  record_json::Read(*json, "b", b);
  record_json::Read(*json, "c", c);
  record_json::Read(*json, "d", d);
  record_json::Read(*json, "h", h);
  record_json::Read(*json, "none", missing);
  record_json::Read(*json, "e", e);
  record_json::Read(*json, "f", f);
  record_json::Read(*json, "g", g);
  // The lowest int is written as a difference because 2147483648 does not fit in an int.
  EXPECT_EQ(std::tie(a, b, c, d, h, missing), std::make_tuple(7, 0, 0, 0, -2147483647 - 1, 9));
  EXPECT_EQ(e, (std::vector<int>{1, -2, 3}));
  // One element of the wrong type rejects the whole array, so f keeps its 5; the empty array is
  // valid and clears g.
  EXPECT_EQ(f, std::vector<int>{5});
  EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace orv
