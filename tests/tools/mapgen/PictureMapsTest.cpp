/*
 * Checks how picture drawings, 52 rows of 52 characters, become classic map records. Drawing()
 * builds valid text with chosen rows changed, and the tests hand that text to PictureSource::Parse
 * or write it to a temporary folder for the folder loaders. One test runs the real drawings under
 * the content folder through the record, its JSON form and the map validator. The others pin the
 * layer layout of a record and the exact error texts, including their line numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PictureSource.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/MapValidator.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv::mapgen {
namespace {

// A drawing of an empty field with a few changes: row r of the drawing is rows[r].
std::string Drawing(const std::vector<std::pair<int, std::string>>& changes,
                    const std::string& header = "picture 1 \"Ninja Turtles\"") {
  std::vector<std::string> rows(52, std::string(52, '.'));
  // replace() cuts the count to the row's length, so a text of 53 characters leaves a row of 53,
  // which the row length case needs.
  for (const auto& [row, text] : changes) rows[static_cast<std::size_t>(row)].replace(0, text.size(), text);
  std::string drawing = header + "\n; a comment\n";
  // With its line end each row takes 54 characters; cutting 54 from the end therefore removes
  // exactly the last row.
  for (const std::string& row : rows) drawing += row + "\r\n";
  return drawing;
}

TEST(PictureMaps, EveryDrawingKeepsTheMapRulesUnderItsNameInTheList) {
  const std::vector<GRIVClassicProperties> maps =
      PictureSource::PictureMaps(std::string(ORVELLO_CONTENT_DIR) + "/maps/pictures");
  ASSERT_EQ(maps.size(), 17u);
  std::string report;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // Map numbers start at 1, so the map at index 0 is validated and named as number 1.
    const int number = static_cast<int>(i) + 1;
    const std::string json = GRIVContructionProperties(maps[i]).ToJson();
    for (const std::string& line :
         MapValidator::Report(GRIVMapCodec::NiceFileName(number),
                              MapValidator::Validate(json, MapValidator::Kind::Picture, number))) {
      // Findings of all maps are gathered before the comparison below, so one run shows every
      // broken rule.
      report += line + "\n";
    }
    EXPECT_FALSE(maps[i].Brick.empty()) << "picture " << number << " has no bricks";
    EXPECT_FALSE(maps[i].IsForterss);
  }
  EXPECT_EQ(report, "");
}

TEST(PictureSource, ReadsBricksAndCoarseTerrainIntoTheirLayers) {
  const PictureSource picture = PictureSource::Parse(
      Drawing({{0, "....#"}, {10, "..........SSFF**WW"}, {11, "..........SSFF**WW"}}), "t.txt");
  EXPECT_EQ(picture.number, 1);
  EXPECT_EQ(picture.name, "Ninja Turtles");
  const GRIVClassicProperties record = picture.grid.ToRecord();
  // Brick cell 4 of the top row; coarse cell (5, 5) of the drawing is record cell (-8, 8), character 135.
  EXPECT_EQ(record.Brick.find_first_of("4567"), 4u);
  EXPECT_EQ(record.Steel[135], '2');
  EXPECT_EQ(record.Forest[136], '1');
  EXPECT_EQ(record.Snow[137], '0');
  EXPECT_EQ(record.Water[138], '3');
  EXPECT_EQ(record.Steel.find('2', 136), std::string::npos);
  // The drawing's only brick is in the top row, so the content of this layer does not come from
  // the drawn characters.
  EXPECT_FALSE(record.BrickEagle.empty());
}

TEST(PictureSource, ReportsAFaultyDrawingWithItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"....\n", "t.txt:1: expected: picture <number> \"<name>\""},
      {"picture 0 \"Bear\"\n", "t.txt:1: expected"},
      {Drawing({{3, std::string(53, '.')}}), "t.txt:6: row of 53 characters, expected 52"},
      {Drawing({{4, "..x"}}), "t.txt:7: unknown character 'x'"},
      {Drawing({{6, ".S"}, {7, ".S"}}),
       "t.txt:9: 'S' at column 2 does not fill its 2 x 2 square (columns 1-2)"},
      {Drawing({{6, "FF"}, {7, "F."}}), "t.txt:9: 'F' at column 1 does not fill its 2 x 2 square"},
      {Drawing({}).substr(0, Drawing({}).size() - 54), "51 rows, expected 52"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    try {
      PictureSource::Parse(text, "t.txt");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(PictureSource, AFolderMustHoldEachPictureOfTheListOnceUnderItsName) {
  test::TempFolder folder;
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(folder / "01_a.txt", Drawing({}), error));
  EXPECT_THROW(PictureSource::PictureMaps(folder.path()), std::runtime_error);  // 1 of 17
  ASSERT_TRUE(Files::WriteAllText(folder / "02_b.txt", Drawing({}, "picture 2 \"Duck\""), error));
  try {
    PictureSource::PictureMaps(folder.path());
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    // Only 2 of the 17 pictures are present here too, yet the wrong name is what gets reported.
    EXPECT_STREQ(e.what(), "picture 2 \"Duck\" does not match picture map 2 of the list");
  }
  ASSERT_TRUE(Files::WriteAllText(folder / "02_b.txt", Drawing({}), error));
  EXPECT_THROW(PictureSource::LoadFolder(folder.path()), std::runtime_error);  // two pictures number 1
}

}  // namespace
}  // namespace orv::mapgen
