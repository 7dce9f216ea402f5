// What the battle takes from an own map file: each layer only its own kinds, the headquarters' wall as
// usual, and nothing on the cells that must stay clear, whatever a hand-edited file holds.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "battlefield/FieldGeometry.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/MapLayers.h"
#include "battlefield/MapValidator.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "platform/files/Files.h"
#include "platform/tilemap/Tilemap.h"
#include "profile/GRIVDataManager.h"

namespace orv::test {
namespace {

using L = MapLayers;

struct Placed {
  const char* what;
  L::Layer layer;
  int x, y, id;
  bool kept;
};

TEST(OwnMapReader, KeepsOnlyEachLayersKindsAwayFromTheReservedCells) {
  const Placed cases[] = {
      {"steel on a free cell", L::Steel, 5, 5, 2, true},
      {"brick on a free cell", L::Brick, 12, 14, 4, true},
      {"steel on the headquarters", L::Steel, -1, -12, 2, false},
      {"water on the wall's cells", L::Water, -2, -10, 3, false},
      {"brick burying the headquarters", L::Brick, -2, -24, 5, false},
      {"forest on a spawn point", L::Forest, -13, 13, 1, false},
      {"steel in front of the centre spawn", L::Steel, 0, 11, 2, false},
      {"snow on the player's start", L::Snow, -4, -12, 0, false},
      {"steel on the helper's start", L::Steel, 4, -11, 2, false},
      {"a steel id in the snow layer", L::Snow, 7, 7, 2, false},
      {"a water id in the brick layer", L::Brick, 14, 14, 3, false},
      {"a stray brick in the wall's layer", L::BrickEagle, 0, 0, 4, false},
  };
  L drawn;
  for (const Placed& p : cases) drawn.Set(p.layer, p.x, p.y, p.id);
  GRIVContructionProperties record;
  drawn.EncodeInto(record);

  const L read = L::Decode(GRIVCreateAndLoadMaps::Sanitised(record));
  for (const Placed& p : cases) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(read.At(p.layer, p.x, p.y), p.kept ? p.id : L::kEmpty);
  }
  // The wall is the usual ring even though the file drew none, so the map passes the rules of own maps.
  const std::string json = GRIVCreateAndLoadMaps::Sanitised(record).ToJson();
  for (const std::string& line :
       MapValidator::Report("own", MapValidator::Validate(json, MapValidator::Kind::Own, 0)))
    ADD_FAILURE() << line;
  EXPECT_FALSE(MapValidator::Validate(record.ToJson(), MapValidator::Kind::Own, 0).empty());
}

using OwnMapBattle = EditorFixture;

TEST_F(OwnMapBattle, AHandEditedFileCannotBuryTheHeadquartersOrBlockASpawn) {
  L drawn;
  for (int x = -2; x <= 1; ++x) drawn.Set(L::Steel, x, -10, 2);  // a steel lid over the headquarters
  drawn.Set(L::Water, 0, 13, 3);                                 // water on the centre spawn
  drawn.Set(L::Steel, 6, 6, 2);
  GRIVContructionProperties record;
  drawn.EncodeInto(record);
  std::error_code error;
  ASSERT_TRUE(Files::WriteAllText(OwnMapFile("Map_edited.json"), record.ToJson(), error));
  ASSERT_TRUE(GRIVFlashScene::OpenPacks(false));
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::ConstructionNotSave));
  GRIVDataManager::SetMapNameConstruction("Map_edited.json");
  engine().scenes().LoadScene("ScenePlay");
  Frames(2);

  auto* map = engine().FindObjectOfType<GRIVMapManager>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Layer("Steel")->usedTileCount(), 1);
  EXPECT_TRUE(map->Layer("Steel")->HasTile({6, 6}));
  EXPECT_EQ(map->Layer("Water")->usedTileCount(), 0);
  EXPECT_EQ(map->Layer("Brick + Eagle")->usedTileCount(), 4 * 3 * 4 - 4 * 4);
}

}  // namespace
}  // namespace orv::test
