/*
 * Starts battles from campaign, picture and own maps and checks the stage that results. The battle
 * fixture feeds a test map through the usual loading path, after which the layers, the objects
 * made for their cells and the level text on the panel are inspected. A map that cannot be read
 * must lead back to the start-up scene.
 */
#include <gtest/gtest.h>

#include "battlefield/GRIVBrick.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVSnow.h"
#include "battlefield/GRIVSteel.h"
#include "battlefield/GRIVWater.h"
#include "battlefield/StartupScene.h"
#include "combat/GRIVHeadQuater.h"
#include "match/ScenePlay.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/BattleFixture.h"

namespace orv::test {
namespace {

class MapManagerTest : public BattleFixture {
 protected:
  // Counts the direct children of a layer that carry the given component, which gives the number
  // of cell objects made for it.
  template <class T>
  int CellObjectsWith(std::string_view layer) {
    int count = 0;
    for (GameObject* child : Map().Layer(layer)->gameObject().children())
      count += child->GetComponent<T>() ? 1 : 0;
    return count;
  }
  // One block of each kind, all on different blocks so that none overwrites another. A brick block
  // fills 16 cells of the fine grid, the others 4 cells each.
  static TestMap Mixed() {
    return TestMap()
        .Block(TILE_DATA::BRICK_03, 2, 3)
        .Block(TILE_DATA::STEEL, 4, 4)
        .Block(TILE_DATA::WATER, 5, 5)
        .Block(TILE_DATA::SNOW, 6, 6)
        .Block(TILE_DATA::FOREST, 7, 7);
  }
};

TEST_F(MapManagerTest, EveryBrickSteelWaterAndSnowCellGetsItsOwnCellObject) {
  StartBattle(Mixed().HeadquartersWall());
  EXPECT_EQ(CellObjectsWith<GRIVBrick>("Brick"), 16);
  EXPECT_EQ(CellObjectsWith<GRIVBrick>("Brick + Eagle"), 32);
  EXPECT_EQ(CellObjectsWith<GRIVSteel>("Steel"), 4);
  EXPECT_EQ(CellObjectsWith<GRIVWater>("Water"), 4);
  EXPECT_EQ(CellObjectsWith<GRIVSnow>("Snow"), 4);
  // Forest tiles are drawn but get no objects of their own.
  EXPECT_EQ(Map().Layer("Forest")->gameObject().childCount(), 0u);
  // Tile damage indexed the stage: the bricks know their block, the block its centre.
  const int block = 13 * 2 + 3;
  // The map has one block on this layer, so any of its 16 pieces must report the same index.
  GameObject& piece = *Map().Layer("Brick")->gameObject().children().front();
  // Blocks are numbered row by row, 13 to a row: row 2, column 3 gives 29.
  EXPECT_EQ(piece.GetComponent<GRIVBrick>()->IndexBrick(), block);
  // Columns run right from x = -3.3 and rows down from y = 4.5, in steps of 0.6, so the centre
  // lies at (-1.5, 3.3).
  EXPECT_NEAR(Explosion().ListPositionArrayBrick()[block].x, -3.3f + 0.6f * 3, 1e-4f);
  EXPECT_NEAR(Explosion().ListPositionArrayBrick()[block].y, 4.5f - 0.6f * 2, 1e-4f);
}

TEST_F(MapManagerTest, CampaignPositionNLoadsMapNPlusOne) {
  // Positions count from zero and map files from one, so position 6 loads map 7 and the panel
  // shows 7.
  StartBattle(Mixed(), 1, 6);  // map 7
  EXPECT_EQ(Map().Layer("Steel")->usedTileCount(), 4);
  EXPECT_EQ(Panel()._txtLevel->text, "Level: 7");
}

TEST_F(MapManagerTest, PictureMapsComeFromTheirPackAndShowTheirName) {
  StartPictureMap(Mixed(), 3);
  EXPECT_EQ(Map().Layer("Water")->usedTileCount(), 4);
  EXPECT_FALSE(Panel()._txtLevel->text.empty());
  EXPECT_NE(Panel()._txtLevel->text, "Level: 1");
}

TEST_F(MapManagerTest, OwnMapsAreReadFromTheirFileAndNamedByTheirSlot) {
  // The label counts the place in this list, not the number in the file name: Map_device_7.json is
  // second, so it is shown as save 2.
  GRIVDataManager::SetDataNameConstructions({"Map_device_3.json", "Map_device_7.json"});
  const TestMap map = Mixed();
  StartOwnMap(&map, "Map_device_7.json");
  EXPECT_EQ(Map().Layer("Brick")->usedTileCount(), 16);
  EXPECT_EQ(engine().scenes().activeSceneName(), kScenePlayName);
  EXPECT_EQ(Panel()._txtLevel->text, "Your Save: 2");
}

TEST_F(MapManagerTest, AMapThatCannotBeReadLeadsBackToTheMenu) {
  StartOwnMap(nullptr, "Map_device_missing.json");
  // The scene is checked only after a frame has run since the failed load.
  Frames(1);
  EXPECT_EQ(engine().scenes().activeSceneName(), kStartupSceneName);
}

}  // namespace
}  // namespace orv::test
