// The editor's drawing surface through the real scene: pointer strokes, the keyboard cursor, the right
// button, the reserved cells, clearing, undo and redo, and the skin and background choosers.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/GRIVCanvasConstructionController.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Image.h"
#include "profile/GRIVDataManager.h"

namespace orv::test {
namespace {

using DM = GRIVDataManager;

// Tile ids of the map records.
constexpr std::uint32_t kSnow = 0, kForest = 1, kSteel = 2, kWater = 3, kBrick1 = 4, kBrick2 = 5;

// Each test starts in an editor scene that SetUp has just loaded; a test that changes the profile
// and wants the scene to show it calls OpenEditor again.
class EditorCanvasTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor();
  }
  std::uint32_t At(std::string_view layer, Cell cell) { return EditorLayer(layer).GetTileValue(cell); }
  // The Brick layer is not asked, because its cells are quarters with coordinates of their own;
  // BrickCells answers for brick. Reserved is not asked either, so a reserved cell still counts as
  // empty.
  bool Empty(Cell cell) {
    for (const char* layer : {"Snow", "Forest", "Steel", "Water", "BrickCells"}) {
      if (EditorLayer(layer).HasTile(cell)) return false;
    }
    return true;
  }
};

struct Material {
  const char* button;
  const char* layer;
  std::uint32_t id;
};

TEST_F(EditorCanvasTest, EachMaterialPaintsTheCellsOfAStrokeIntoItsLayer) {
  const Material materials[] = {{"Materials/BtnSteel", "Steel", kSteel},
                                {"Materials/BtnForest", "Forest", kForest},
                                {"Materials/BtnSnow", "Snow", kSnow},
                                {"Materials/BtnWater", "Water", kWater}};
  // Each material gets its own row, 0, 2, 4 and 6, so no stroke meets a tile that an earlier one
  // left. The count of 3 shows that nothing spilled into neighbouring cells.
  int row = 0;
  for (const Material& m : materials) {
    SCOPED_TRACE(m.layer);
    ClickEditor(m.button);
    Stroke({{-5, row}, {-4, row}, {-3, row}});
    for (int x : {-5, -4, -3}) EXPECT_EQ(At(m.layer, {x, row}), m.id);
    EXPECT_EQ(EditorLayer(m.layer).usedTileCount(), 3);
    row += 2;
  }
}

TEST_F(EditorCanvasTest, ABrickCellIsFourQuartersInAChecker) {
  // Brick is the material chosen on arrival.
  Stroke({{2, 3}});
  // BrickCells keeps one tile for each editor cell, while Brick has two cells along each side of
  // it, so editor x becomes 2x and 2x + 1.
  EXPECT_EQ(At("BrickCells", {2, 3}), kBrick1);
  // Editor cell (2, 3) covers brick cells 4..5 by 6..7: bottom-left and top-right of one look.
  EXPECT_EQ(At("Brick", {4, 6}), kBrick1);
  EXPECT_EQ(At("Brick", {5, 7}), kBrick1);
  EXPECT_EQ(At("Brick", {4, 7}), kBrick2);
  EXPECT_EQ(At("Brick", {5, 6}), kBrick2);
  EXPECT_EQ(EditorLayer("Brick").usedTileCount(), 4);

  // Erasing has to clear both layers. Empty looks only at BrickCells, so the quarters in Brick are
  // counted separately.
  ClickEditor("Materials/BtnDelete");
  Stroke({{2, 3}});
  EXPECT_TRUE(Empty({2, 3}));
  EXPECT_EQ(EditorLayer("Brick").usedTileCount(), 0);
}

TEST_F(EditorCanvasTest, PaintNeverReplacesATileUntilItIsErased) {
  ClickEditor("Materials/BtnSteel");
  Stroke({{0, 0}});
  ClickEditor("Materials/BtnBrick");
  Stroke({{0, 0}});
  EXPECT_EQ(At("Steel", {0, 0}), kSteel);
  EXPECT_FALSE(EditorLayer("BrickCells").HasTile({0, 0}));

  // The same brick stroke that was refused above goes through once the steel is gone, so it was
  // the tile that blocked it and not the cell.
  ClickEditor("Materials/BtnDelete");
  Stroke({{0, 0}});
  ClickEditor("Materials/BtnBrick");
  Stroke({{0, 0}});
  EXPECT_FALSE(EditorLayer("Steel").HasTile({0, 0}));
  EXPECT_TRUE(EditorLayer("BrickCells").HasTile({0, 0}));
}

TEST_F(EditorCanvasTest, ReservedCellsTakeNoPaintAndSurviveEraseAndClear) {
  // The headquarters' wall, a spawn point's area, the player's start.
  const Cell reserved[] = {{-2, -10}, {-13, 13}, {-4, -12}};
  // Both counts are taken before any stroke and compared after the erase and the clear, so losing
  // or gaining a single tile shows.
  const int reservedCount = EditorLayer("Reserved").usedTileCount();
  const int wallBricks = EditorLayer("Brick + Eagle").usedTileCount();
  ASSERT_GT(reservedCount, 0);
  // The wall's area is 4 by 3 editor cells of four quarters each, 48, less the 4 cells of the
  // headquarters' block, 16, which leaves 32.
  ASSERT_EQ(wallBricks, 4 * 3 * 4 - 4 * 4);  // the ring of brick cells around the headquarters' block
  for (const Cell& cell : reserved) {
    SCOPED_TRACE(cell.x);
    EXPECT_TRUE(EditorLayer("Reserved").HasTile(cell));
    // No material has been clicked yet, so these strokes try to paint brick.
    Stroke({cell});
    EXPECT_TRUE(Empty(cell));
  }
  ClickEditor("Materials/BtnDelete");
  Stroke({reserved[0], reserved[1]});
  // One steel tile on a free cell gives the clear something to remove; without it, a clear that
  // did nothing would pass.
  ClickEditor("Materials/BtnSteel");
  Stroke({{6, 6}});
  ClickEditor("Materials/BtnClear");
  EXPECT_EQ(EditorLayer("Reserved").usedTileCount(), reservedCount);
  EXPECT_EQ(EditorLayer("Brick + Eagle").usedTileCount(), wallBricks);
  EXPECT_TRUE(Empty({6, 6}));
}

TEST_F(EditorCanvasTest, ATouchOutsideTheFieldPaintsNothingAndTheNextOnePaints) {
  ClickEditor("Materials/BtnSteel");
  // The field spans x from -13 to 12 and y from -12 to 13, so each of these cells lies one step
  // beyond a different edge. The pointer stays pressed while it jumps between them, and the field
  // in between must stay unpainted too.
  Stroke({{13, 0}, {-14, 0}, {0, 14}, {0, -13}});
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 0);
  Stroke({{12, 0}});
  EXPECT_EQ(At("Steel", {12, 0}), kSteel);
}

TEST_F(EditorCanvasTest, ArrowKeysMoveTheCursorAndSpacePaintsIt) {
  ClickEditor("Materials/BtnWater");
  // The start cell is read and not assumed, so the test holds wherever the cursor first stands.
  const Cell start = Canvas().CursorCell();
  PressKey(Key::Right);
  PressKey(Key::Right);
  PressKey(Key::Up);
  const Cell moved{start.x + 2, start.y + 1};
  EXPECT_EQ(Canvas().CursorCell().x, moved.x);
  EXPECT_EQ(Canvas().CursorCell().y, moved.y);
  PressKey(Key::Space);
  EXPECT_EQ(At("Water", moved), kWater);
  // A count of one shows that the arrow keys moved the cursor without painting the cells it
  // crossed.
  EXPECT_EQ(EditorLayer("Water").usedTileCount(), 1);
  // The cursor stops at the edge of the field.
  for (int i = 0; i < 30; ++i) PressKey(Key::Left);
  // Thirty presses are more than the field's 26 columns, so the cursor meets the left edge from
  // any start.
  EXPECT_EQ(Canvas().CursorCell().x, -13);
}

TEST_F(EditorCanvasTest, TheRightButtonErasesWhateverMaterialIsChosen) {
  ClickEditor("Materials/BtnForest");
  Stroke({{3, 3}, {4, 3}});
  RightStroke({{3, 3}});
  EXPECT_FALSE(EditorLayer("Forest").HasTile({3, 3}));
  EXPECT_TRUE(EditorLayer("Forest").HasTile({4, 3}));
}

// Follows the number of steel tiles through the history: 4 after two strokes, 3 and 0 after two
// undos, then 3 and 4 after two redos. A stroke of three cells comes and goes as one step.
TEST_F(EditorCanvasTest, UndoAndRedoWholeStrokes) {
  ClickEditor("Materials/BtnSteel");
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  Stroke({{0, 2}});
  PressChord({Key::Control, Key::Z});
  EXPECT_FALSE(EditorLayer("Steel").HasTile({0, 2}));
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 3);
  PressChord({Key::Control, Key::Z});
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 0);
  PressChord({Key::Control, Key::Y});
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 3);
  // Control+Shift+Z is the second way to redo, beside Control+Y.
  PressChord({Key::Control, Key::Shift, Key::Z});
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 4);
  EXPECT_FALSE(Canvas().CanRedo());

  // A clear is one stroke too; a new stroke after an undo drops what could be redone.
  ClickEditor("Materials/BtnClear");
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 0);
  ClickEditor("Materials/BtnUndo");
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 4);
  ClickEditor("Materials/BtnUndo");
  Stroke({{5, 5}});
  EXPECT_FALSE(Canvas().CanRedo());
  // The second undo took back the one-cell stroke, 4 to 3, and the new stroke added a tile, so 4
  // here is not the old state.
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 4);
}

TEST_F(EditorCanvasTest, OpenPanelsStopPaintingUntilClosed) {
  ClickEditor("Materials/BtnSteel");
  for (const char* open : {"BtnSave", "BtnStart"}) {
    SCOPED_TRACE(open);
    ClickEditor(open);
    // (Space here would press the popup's focused button, as in every popup.)
    Stroke({{0, 0}});
    EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 0);
    // Each panel has its own close button, and it must be closed before the next round can open
    // the other panel.
    ClickEditor(std::string(open) == "BtnSave" ? "PanelSave/Panel/BtnClose" : "PanelStart/Panel/BtnClose");
  }
  // The very cell that took no paint under the panels takes it now.
  Stroke({{0, 0}});
  EXPECT_EQ(EditorLayer("Steel").usedTileCount(), 1);
}

TEST_F(EditorCanvasTest, LockedSkinsAndThemesDoNothingBoughtOnesAreStored) {
  // Called for its effect and not its value: the sounds checked below, none for a locked click and
  // two for two accepted ones, are counted from here.
  ButtonSounds();
  for (const char* locked :
       {"Looks/BtnTankLaser", "Looks/BtnBgGrass", "Looks/BtnBgLand", "Looks/BtnBgNeon"}) {
    SCOPED_TRACE(locked);
    ClickEditor(locked);
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_TRUE(EditorUi(std::string(locked) + "/Lock").activeSelf());
  }
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 0);
  EXPECT_EQ(DM::IndexBG(), 0);

  // The purchases are written straight into the profile, so the editor is opened again before its
  // locks are checked.
  DM::SetBuyTankLaser(true);
  DM::SetBuyBGBrow(true);
  OpenEditor();
  EXPECT_FALSE(EditorUi("Looks/BtnTankLaser/Lock").activeSelf());
  ClickEditor("Looks/BtnTankLaser");
  ClickEditor("Looks/BtnBgLand");
  EXPECT_EQ(ButtonSounds(), 2);
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 1);
  EXPECT_EQ(DM::IndexBG(), 2);
  // Coming back shows the stored choices highlighted and brick chosen.
  OpenEditor();
  EXPECT_EQ(Canvas()._skinTank, 1);
  EXPECT_EQ(Canvas()._bgTank, 2);
  // The highlight is read from the image's alpha, not from whether the object is active: above 0
  // for the chosen skin, exactly 0 for the other.
  EXPECT_TRUE(EditorUi("Looks/BtnTankLaser/Selected").GetComponent<Image>()->color().a > 0);
  EXPECT_EQ(EditorUi("Looks/BtnTankDefault/Selected").GetComponent<Image>()->color().a, 0);
  EXPECT_EQ(Canvas()._materialBtn, static_cast<int>(MaterialBtn::Brick));
}

}  // namespace
}  // namespace orv::test
