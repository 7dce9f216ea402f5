// Own maps out of and into the game: export of a slot, import into the next free slot, and the files an
// import refuses, each with a message and the profile left as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorFixture.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/MapLayers.h"
#include "editor/OwnMapTransfer.h"
#include "platform/files/AppFolders.h"
#include "platform/files/Files.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/ProfileFixture.h"

namespace orv::test {
namespace {

using DM = GRIVDataManager;
namespace fs = std::filesystem;

class OwnMapTransferTest : public EditorFixture {
 protected:
  // Binary mode keeps the bytes as given, which the byte for byte comparison after an import
  // relies on. The stream is a temporary, so the file is flushed and closed before its path is
  // returned.
  fs::path Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  fs::path InImport(const std::string& name, const std::string& text) {
    return Write(OwnMapTransfer::ImportFolder() / name, text);
  }
  // A map an editor could have drawn: the headquarters' ring and some steel.
  static std::string GoodMap(void (*change)(MapLayers&) = nullptr) {
    // The loops cover 8 by 6 brick cells and skip the 4 by 4 opening for the headquarters, which
    // leaves 32. The two brick ids alternate like a chessboard: (-4, -24) sums to -28 and gets 4,
    // (-3, -24) sums to -27 and gets 5. Comparing the remainder with 0 also works for negative
    // sums, where an odd one gives -1.
    MapLayers layers;
    for (int y = -24; y <= -19; ++y) {
      for (int x = -4; x <= 3; ++x) {
        if (x >= -2 && x <= 1 && y <= -21) continue;
        layers.Set(MapLayers::BrickEagle, x, y, (x + y) % 2 == 0 ? 4 : 5);
      }
    }
    layers.Set(MapLayers::Steel, 6, 6, 2);
    // Runs last, so a change can spoil a map that is otherwise good, and a refusal then comes from
    // that change.
    if (change) change(layers);
    GRIVContructionProperties record;
    layers.EncodeInto(record);
    return record.ToJson();
  }
};

TEST_F(OwnMapTransferTest, AnExportedSlotImportsIntoAFreshProfile) {
  OpenEditor();
  ClickEditor("Materials/BtnWater");
  Stroke({{5, 5}, {6, 5}});
  ClickEditor("BtnSave");
  Frames(1);
  ClickEditor("PanelSave/Panel/Slots/Content/SlotSave/BtnSaveOrReplace");
  RunFor(1.1f);
  const fs::path shared = folder() / "shared.json";
  // Export counts slots from 1, while SlotFile counts from 0: both name the same first slot. Slot
  // 2 holds no map yet, so its export has to fail.
  const auto exported = OwnMapTransfer::Export(1, shared);
  EXPECT_TRUE(exported.ok) << exported.message;
  EXPECT_FALSE(OwnMapTransfer::Export(2, folder() / "none.json").ok);

  StartFresh();
  const std::string text = *Files::ReadAllText(shared);
  // The file is copied into the import folder first, because an import from outside the data
  // folder is refused.
  const auto imported = OwnMapTransfer::Import(InImport("shared.json", text));
  EXPECT_TRUE(imported.ok) << imported.message;
  EXPECT_EQ(imported.message, "shared.json imported into slot 1");
  ASSERT_EQ(DM::DataNameConstructions().size(), 1u);
  EXPECT_EQ(DM::DataStarConstructions(), (std::vector<int>{0}));
  EXPECT_EQ(*Files::ReadAllText(SlotFile(0)), text);

  // The imported slot opens as any saved one: its water is in the battle.
  OpenEditor();
  // Mode and map name are set before the scene loads, so the battle starts on the imported map.
  DM::SetIsModePlay(static_cast<int>(ModePlay::Construction));
  DM::SetMapNameConstruction(DM::DataNameConstructions()[0]);
  engine().scenes().LoadScene("ScenePlay");
  Frames(2);
  ASSERT_EQ(ActiveScene(), "ScenePlay");
  auto* map = engine().FindObjectOfType<GRIVMapManager>();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->Layer("Water")->HasTile({5, 5}));
  EXPECT_EQ(map->Layer("Water")->usedTileCount(), 2);
}

TEST_F(OwnMapTransferTest, RefusesBadAndHostileFilesWithAMessageAndChangesNothing) {
  TempFolder elsewhere;
  // The map itself is good, so its place is the sole reason to refuse it, directly or through the
  // link.
  const fs::path outside = Write(elsewhere.path() / "outside.json", GoodMap());
  fs::create_directories(OwnMapTransfer::ImportFolder());
  // The link lies in the import folder but its target does not, so the import has to judge by
  // where the link leads.
  fs::create_symlink(outside, OwnMapTransfer::ImportFolder() / "link.json");
  struct Case {
    fs::path file;
    std::string says;
  };
  // Building the table writes the test files before the first import runs. The file missing.json
  // is named but never written.
  const Case cases[] = {
      {InImport("text.json", "this is no map"), "breaks the map rule \"record\""},
      {InImport("short.json",
                R"({"Snow":"000","Forest":"","Steel":"","Water":"","Brick":"","BrickEagle":""})"),
       "breaks the map rule \"layer\""},
      {InImport("buried.json", GoodMap([](MapLayers& l) { l.Set(MapLayers::Steel, -1, -12, 2); })),
       "breaks the map rule \"headquarters\""},
      {InImport("spawn.json", GoodMap([](MapLayers& l) { l.Set(MapLayers::Water, 0, 12, 3); })),
       "breaks the map rule \"spawn\""},
      {InImport("huge.json", std::string(10 * 1024 * 1024, ' ')), "is larger than"},
      {outside, "lies outside the data folder"},
      {OwnMapTransfer::ImportFolder() / "link.json", "lies outside the data folder"},
      {OwnMapTransfer::ImportFolder() / "missing.json", "does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    const auto result = OwnMapTransfer::Import(c.file);
    EXPECT_FALSE(result.ok);
    // Looks for a fragment, since the full message may also carry the file's name or path.
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    EXPECT_TRUE(DM::DataNameConstructions().empty());
    EXPECT_EQ(DM::IndexMap(), 1);
  }
  // A refused file must not leave a copy behind under a map name either.
  EXPECT_TRUE(Files::List(AppFolders::PersistentData(), "Map_*").empty());

  // A good file needs a free slot too.
  DM::SetDataConstructions({FileName(1), FileName(2), FileName(3)}, {0, 0, 0});
  // The three names fill the slots without any files behind them. The map is good, so the full row
  // is what stops it.
  const auto full = OwnMapTransfer::Import(InImport("good.json", GoodMap()));
  EXPECT_NE(full.message.find("no free slot"), std::string::npos) << full.message;
  EXPECT_EQ(DM::DataNameConstructions().size(), 3u);
}

TEST_F(OwnMapTransferTest, TheImportButtonTakesTheImportFolderIntoFreeSlots) {
  InImport("a.json", GoodMap());
  // The forest tile makes the second map differ from the first.
  InImport("b.json", GoodMap([](MapLayers& l) { l.Set(MapLayers::Forest, 0, 0, 1); }));
  OpenSavedMapsTab();
  EXPECT_THAT(OwnMapTiles(), testing::ElementsAre("editor"));
  Click("SelectStage/Modes/ModeList/Content/OwnMaps/BtnImport");
  Frames(1);
  EXPECT_THAT(OwnMapTiles(), testing::ElementsAre("Your save 1", "Your save 2", "editor"));
  EXPECT_EQ(Ui("SelectStage/NotifyConstructions/Text").GetComponent<Text>()->text, "2 maps imported.");
  // Imported files leave the folder, so pressing the button again finds nothing and cannot fill
  // more slots with the same maps.
  EXPECT_TRUE(Files::List(OwnMapTransfer::ImportFolder(), "*.json").empty());
  // Nothing left: the notice says where the files are looked for.
  Click("SelectStage/Modes/ModeList/Content/OwnMaps/BtnImport");
  EXPECT_EQ(Ui("SelectStage/NotifyConstructions/Text").GetComponent<Text>()->text,
            "No map to import in " + OwnMapTransfer::ImportFolder().string());
}

}  // namespace
}  // namespace orv::test
