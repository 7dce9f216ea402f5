/*
 * Checks the map records and the helpers around them: how a record is written as JSON and read
 * back, how layer and marker names lead to its fields, and how file names are formed. Records are
 * plain values that tests fill in directly. Reading is lenient about single keys but refuses a
 * text that is not one complete JSON object.
 */
#include <gtest/gtest.h>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVNiceProperties.h"

namespace orv {
namespace {

// The exact text is compared, so key order, missing spaces and number format all count. Whole
// numbers keep a decimal, 3.0, and -2.1 is written without the extra digits of its float value.
TEST(MapRecord, ClassicRecordIsWrittenAsCompactJsonBaseFieldsFirst) {
  GRIVClassicProperties record;
  record.Snow = "f0";
  record.Brick = "45ff";
  record.IsForterss = true;
  record.PositionEnemyOne = {-2.1f, 3.0f};
  record.PositionEnemyTwo = {0.3f, -2.7f};
  EXPECT_EQ(
      record.ToJson(),
      R"({"Snow":"f0","Forest":"","Steel":"","Water":"","Brick":"45ff","BrickEagle":"","IsForterss":true,)"
      R"("PositionEnemyOne":{"x":-2.1,"y":3.0},"PositionEnemyTwo":{"x":0.3,"y":-2.7}})");
  // The base record and the picture record write only the six layer strings; the fortress keys
  // belong to the campaign record alone.
  EXPECT_EQ(GRIVContructionProperties().ToJson(),
            R"({"Snow":"","Forest":"","Steel":"","Water":"","Brick":"","BrickEagle":""})");
  GRIVNiceProperties nice;
  nice.Water = "3";
  EXPECT_EQ(nice.ToJson(), R"({"Snow":"","Forest":"","Steel":"","Water":"3","Brick":"","BrickEagle":""})");
}

TEST(MapRecord, WrittenRecordsReadBackEqual) {
  GRIVClassicProperties record;
  record.Forest = std::string(676, '1');
  record.BrickEagle = "ff45";
  record.IsForterss = true;
  record.PositionEnemyOne = {-3.3f, 4.2f};
  // A very small and a large value, to show that the short number format still keeps enough digits
  // to restore the same float.
  record.PositionEnemyTwo = {1.0e-7f, 123456.78f};
  GRIVClassicProperties back;
  ASSERT_TRUE(back.ReadJson(record.ToJson()));
  EXPECT_EQ(back.ToJson(), record.ToJson());
  EXPECT_EQ(back.PositionEnemyTwo, record.PositionEnemyTwo);
}

TEST(MapRecord, ReadingKeepsDefaultsForMissingOrMistypedKeysAndIgnoresUnknownOnes) {
  GRIVClassicProperties record;
  // One text covers each kind of bad key: an unknown one, a number for a string, a string for a
  // flag, a position with only x, and a number for a position.
  ASSERT_TRUE(record.ReadJson(
      R"({"Brick":"4","Mystery":[1,2],"Snow":17,"IsForterss":"yes","PositionEnemyOne":{"x":1},"PositionEnemyTwo":5})"));
  EXPECT_EQ(record.Brick, "4");
  EXPECT_EQ(record.Snow, "");
  EXPECT_FALSE(record.IsForterss);
  // The position is filled part by part: x is taken, and the missing y keeps its default of 0.
  EXPECT_EQ(record.PositionEnemyOne, Vec2(1, 0));
  EXPECT_EQ(record.PositionEnemyTwo, Vec2(0, 0));
}

TEST(MapRecord, ACampaignRecordWithoutFortressKeysHasNoFortresses) {
  GRIVClassicProperties record;
  // A text with only the six layer strings is accepted, so records in the base form can be read as
  // campaign records.
  ASSERT_TRUE(
      record.ReadJson(R"({"Snow":"","Forest":"","Steel":"2","Water":"","Brick":"","BrickEagle":""})"));
  EXPECT_EQ(record.Steel, "2");
  EXPECT_FALSE(record.IsForterss);
}

TEST(MapRecord, TextThatIsNotAJsonObjectIsRefusedAndLeavesTheRecordAlone) {
  // Two of these begin with a usable "Snow" value and break only later, so nothing may be stored
  // until the whole text has proved to be good.
  for (const char* text :
       {"", "[]", "5", "\"Snow\"", "{\"Snow\":\"0\"", "{\"Snow\":\"0\"} trailing", "nul"}) {
    GRIVClassicProperties record;
    record.Snow = "kept";
    EXPECT_FALSE(record.ReadJson(text)) << text;
    EXPECT_EQ(record.Snow, "kept") << text;
  }
}

TEST(MapRecord, FieldsByLayerName) {
  // Pairs each layer name with a pointer to its member, so one loop can check that saving and
  // loading agree on the same field. The layer "Brick + Eagle" is the one whose name differs from
  // its field.
  const std::pair<const char*, std::string GRIVContructionProperties::*> fields[] = {
      {"Snow", &GRIVContructionProperties::Snow},
      {"Brick", &GRIVContructionProperties::Brick},
      {"Brick + Eagle", &GRIVContructionProperties::BrickEagle},
      {"Water", &GRIVContructionProperties::Water},
      {"Steel", &GRIVContructionProperties::Steel},
      {"Forest", &GRIVContructionProperties::Forest},
  };
  for (const auto& [layer, field] : fields) {
    GRIVContructionProperties record;
    GRIVMapCodec::_SaveProperties(record, "012", layer);
    EXPECT_EQ(record.*field, "012") << layer;
    EXPECT_EQ(GRIVMapCodec::_LoadProperties(record, layer), "012") << layer;
  }
  // Names must match exactly: "BrickEagle" is the JSON key, not the layer name, and "snow" differs
  // in case.
  for (const char* unknown : {"Wall", "BrickEagle", "snow", "ForterssOne", ""}) {
    GRIVContructionProperties record;
    GRIVMapCodec::_SaveProperties(record, "012", unknown);
    EXPECT_EQ(record.ToJson(), GRIVContructionProperties().ToJson()) << unknown;
    // Fields are filled first, so an empty answer must come from the unknown name and not from an
    // empty record.
    record.Snow = record.Brick = record.BrickEagle = "x";
    EXPECT_EQ(GRIVMapCodec::_LoadProperties(record, unknown), "") << unknown;
  }
}

TEST(MapRecord, FortressPositionsByKey) {
  GRIVClassicProperties record;
  ASSERT_TRUE(record.ReadJson(
      R"({"IsForterss":true,"PositionEnemyOne":{"x":-2.1,"y":3.3},"PositionEnemyTwo":{"x":2.7,"y":1.5}})"));
  EXPECT_EQ(GRIVMapCodec::_LoadPositionProperties(record, "ForterssOne"), Vec2(-2.1f, 3.3f));
  EXPECT_EQ(GRIVMapCodec::_LoadPositionProperties(record, "ForterssTwo"), Vec2(2.7f, 1.5f));
  // A name that marks no fortress gives the zero position even though both positions are set.
  EXPECT_EQ(GRIVMapCodec::_LoadPositionProperties(record, "Snow"), Vec2(0, 0));
  EXPECT_EQ(GRIVMapCodec::_LoadPositionProperties(record, "Nothing"), Vec2(0, 0));
}

TEST(MapRecord, FileNames) {
  EXPECT_EQ(GRIVMapCodec::ClassicFileName(7), "Map_7.json");
  EXPECT_EQ(GRIVMapCodec::NiceFileName(3), "MapNice_3.json");
  // The arguments replace {0}, {1} and {2} by index, here an id, a name and the extension.
  EXPECT_EQ(GRIVMapCodec::_FormatNameFile(GRIVMapCodec::kFormatConstruction, {"0123abcd", "Fort", "json"}),
            "Map_0123abcd_Fort.json");
  // Placeholders without an argument stay as they are.
  EXPECT_EQ(GRIVMapCodec::_FormatNameFile("{0}{2}{x}{", {"a"}), "a{2}{x}{");
}

}  // namespace
}  // namespace orv
