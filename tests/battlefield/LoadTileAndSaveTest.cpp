/*
 * Runs the component that turns stage templates into map record files, then checks the files and
 * the tile strings in them. Each template is built into a copy, its child layers are read in order
 * into one string per record field, and the result goes to Map_1.json, Map_2.json and so on under
 * the app's data folder. The templates are handled about a second apart, so tests move time on
 * before looking for the next file. The remaining tests call the static helpers directly.
 */
#include <gtest/gtest.h>

#include "battlefield/GRIVMapCodec.h"
#include "battlefield/LoadTileAndSave.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tilemap.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

using Tiles = std::vector<std::pair<Cell, TILE_DATA>>;

// The name matters: it decides which record field a layer goes to and which bounds it is read
// with. Layers become children in the order of the calls, which is the order the writer walks
// them.
Tilemap& AddLayer(GameObject& stage, const std::string& name, const Tiles& tiles) {
  GameObject& layer = stage.engine().CreateObject(name, &stage);
  auto& map = layer.AddComponent<Tilemap>();
  for (const auto& [cell, id] : tiles) map.SetTile(cell, static_cast<std::uint32_t>(id));
  return map;
}

class LoadTileAndSaveTest : public test::EngineTest {
 protected:
  LoadTileAndSaveTest() { AppFolders::SetAppDataOverride(appData.path()); }
  ~LoadTileAndSaveTest() override { AppFolders::SetAppDataOverride({}); }

  // The settings are made inside the build scope, before the first frame writes a record. Path is
  // relative to the app's data folder despite its leading slash, as Record shows.
  LoadTileAndSave& Writer(std::vector<Template> templates, bool fortresses = false) {
    Engine::BuildScope scope(engine);
    auto& writer = engine.CreateObject("Writer").AddComponent<LoadTileAndSave>();
    writer.NameMap = "Map_";
    writer.Path = "/maps/";
    writer.templates = std::move(templates);
    writer.isSaveForterss = fortresses;
    return writer;
  }
  // A missing file reads as "none", so a test can tell a record not yet written from one with
  // empty fields.
  std::string Record(int number) const {
    return Files::ReadAllText(appData / "maps" / ("Map_" + std::to_string(number) + ".json"))
        .value_or("none");
  }

  test::TempFolder appData;
};

// A stage: snow and brick layers, an unknown "Wall" layer, a marker without a tile grid, then a water layer
// that comes after the marker and so is not part of the map.
Template Stage(TILE_DATA snowTile) {
  return {"Stage", [snowTile](GameObject& stage) {
            stage.AddComponent<Grid>();
            AddLayer(stage, "Snow", {{{-13, 13}, snowTile}, {{20, 20}, snowTile}});  // (20, 20) lies outside
            // These are the first and last cells of the brick layer, top left and bottom right, so
            // they must land at the two ends of its string.
            AddLayer(stage, "Brick", {{{-26, 27}, TILE_DATA::BRICK_01}, {{25, -24}, TILE_DATA::BRICK_04}});
            AddLayer(stage, "Wall", {{{0, 0}, TILE_DATA::WALL}});
            stage.engine().CreateObject("Marker", &stage);
            AddLayer(stage, "Water", {{{0, 0}, TILE_DATA::WATER}});
          }};
}

TEST_F(LoadTileAndSaveTest, WritesOneRecordPerTemplateThenDestroysTheCopies) {
  auto& writer = Writer({Stage(TILE_DATA::SNOW), Stage(TILE_DATA::FOREST)});
  Frames(1);
  // A coarse layer has 26 by 26 cells, 676 characters: the snow digit for the top left cell and
  // 675 empty ones.
  const std::string snow = "0" + std::string(675, 'f');
  // Bricks use 52 by 52 cells, 2704 characters: a digit at each end and 2702 empty ones between.
  const std::string brick = "4" + std::string(2702, 'f') + "7";
  // "Water" stays empty because the walk ended at the marker, while the unknown "Wall" layer was
  // passed over without ending it: nothing of it appears in the record.
  EXPECT_EQ(Record(1), R"({"Snow":")" + snow + R"(","Forest":"","Steel":"","Water":"","Brick":")" + brick +
                           "\",\"BrickEagle\":\"\"}\n");
  EXPECT_EQ(Record(2), "none");  // the next template comes a second later
  EXPECT_NE(engine.Find("Stage"), nullptr);
  RunFor(1.05f);
  // The forest tile is written under "Snow": the layer's name picks the field, and the tile only
  // supplies the digit.
  EXPECT_NE(Record(2).find(R"({"Snow":"1f)"), std::string::npos) << Record(2);
  // The writer finishes one interval after the last record, and only then are the stage copies
  // gone.
  RunFor(1.05f);
  EXPECT_TRUE(writer.finished());
  EXPECT_EQ(engine.Find("Stage"), nullptr);
  EXPECT_EQ(writer.written().size(), 2u);
}

TEST_F(LoadTileAndSaveTest, NeverOverwritesAnExistingRecord) {
  fs::create_directories(appData / "maps");
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(appData / "maps" / "Map_1.json", "hand-made\n", error));
  auto& writer = Writer({Stage(TILE_DATA::SNOW), Stage(TILE_DATA::SNOW)});
  RunFor(2.5f);
  EXPECT_TRUE(writer.finished());
  EXPECT_EQ(Record(1), "hand-made\n");
  // The skipped template still uses up its number, so the second one goes to Map_2 and does not
  // move up.
  EXPECT_NE(Record(2), "none");
  EXPECT_EQ(writer.kept(), std::vector<fs::path>{appData / "maps" / "Map_1.json"});
}

TEST_F(LoadTileAndSaveTest, CampaignRecordsTakeTheFortressPositionsFromMarkers) {
  Template stage{"Stage", [](GameObject& root) {
                   AddLayer(root, "Steel", {{{0, 0}, TILE_DATA::STEEL}});
                   // These children carry no tilemap. Their names say which fortress they mark,
                   // and their positions go into the record.
                   root.engine().CreateObject("ForterssOne", &root).transform().SetPosition({-2.1f, 3.0f});
                   root.engine().CreateObject("ForterssTwo", &root).transform().SetPosition({2.7f, 1.8f});
                 }};
  Writer({stage}, /*fortresses=*/true);
  Frames(1);
  GRIVClassicProperties record;
  ASSERT_TRUE(record.ReadJson(Record(1)));
  EXPECT_TRUE(record.IsForterss);
  EXPECT_EQ(record.PositionEnemyOne, Vec2(-2.1f, 3.0f));
  EXPECT_EQ(record.PositionEnemyTwo, Vec2(2.7f, 1.8f));
  EXPECT_NE(record.Steel.find('2'), std::string::npos);
}

TEST(LoadTileAndSave, SavingAFortressPosition) {
  GRIVClassicProperties record;
  // Number 3 is neither fortress, so the flag is set but both positions stay at zero. Number 2
  // then fills only the second position.
  LoadTileAndSave::_SavePositionForterss(record, {1, 2}, 3);
  EXPECT_TRUE(record.IsForterss);
  EXPECT_EQ(record.PositionEnemyOne, Vec2(0, 0));
  EXPECT_EQ(record.PositionEnemyTwo, Vec2(0, 0));
  LoadTileAndSave::_SavePositionForterss(record, {1, 2}, 2);
  EXPECT_EQ(record.PositionEnemyTwo, Vec2(1, 2));
}

class TileLayerCodecTest : public test::EngineTest {};

TEST_F(TileLayerCodecTest, ARecordStringReadsIntoALayerAndBack) {
  GameObject& stage = engine.CreateObject("Stage");
  Tilemap& source =
      AddLayer(stage, "Brick + Eagle", {{{-2, -23}, TILE_DATA::BRICK_01}, {{3, -22}, TILE_DATA::BRICK_02}});
  source.SetTile({0, -20}, 42);  // no tile id: written as empty
  const std::string data = LoadTileAndSave::_ReadTileData(source);
  // The source layer was never given bounds here; reading it set them from the name "Brick +
  // Eagle".
  EXPECT_EQ(source.bounds(), GRIVMapCodec::kBrickBounds);
  ASSERT_EQ(data.size(), 2704u);

  // This tile lies in the top right corner, where the string has an 'f', so it shows whether
  // loading clears cells that the string leaves empty.
  Tilemap& target = AddLayer(stage, "Target", {{{25, 27}, TILE_DATA::STEEL}});
  target.SetBounds(GRIVMapCodec::kBrickBounds);
  const auto changes = target.changeCount();
  GRIVMapCodec::LoadTiles(target, data);
  EXPECT_GT(target.changeCount(), changes);
  EXPECT_EQ(target.GetTileValue({-2, -23}), 4u);
  EXPECT_EQ(target.GetTileValue({3, -22}), 5u);
  EXPECT_EQ(target.GetTileValue({0, -20}), Tilemap::kNoTile);
  EXPECT_EQ(target.GetTileValue({25, 27}), 2u);  // non-digit characters leave a cell alone
  // Two bricks from the string and the steel tile that was already there; the value 42 was lost in
  // writing.
  EXPECT_EQ(target.usedTileCount(), 3);

  Tilemap& empty = AddLayer(stage, "Water", {});
  // A layer without tiles gives an empty string, not 676 'f' characters, but its bounds are still
  // set.
  EXPECT_EQ(LoadTileAndSave::_ReadTileData(empty), "");
  EXPECT_EQ(empty.bounds(), GRIVMapCodec::kCoarseBounds);
}

}  // namespace
}  // namespace orv
