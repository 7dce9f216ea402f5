#pragma once

#include <string>
#include <string_view>

#include "menus/MenuFixture.h"
#include "platform/tilemap/Cell.h"

namespace orv {
class GRIVCanvasConstructionController;
class Tilemap;
}  // namespace orv

namespace orv::test {

// The real editor scene (and the menu and battle scenes it leads to) on a fresh profile, driven by pointer
// and key events.
class EditorFixture : public MenuFixture {
 public:
  // A slot of the save panel as the player sees it: its title and main button caption ("" for a hidden
  // part), and whether its buy button shows.
  struct SlotView {
    std::string title;
    std::string button;
    bool buyShown = false;
  };

 protected:
  static constexpr int kSlotPrice = 1000;

  void SetUp() override;

  // The editor scene, loaded directly with the packs open.
  void OpenEditor();
  // An object of the editor's canvas by its path below the canvas; throws if none.
  GameObject& EditorUi(std::string_view path);
  void ClickEditor(std::string_view path) { Click(EditorUi(path)); }
  GRIVCanvasConstructionController& Canvas();
  // A layer of the editor's stage by name ("Steel", "Brick", "BrickCells", "Reserved", ...).
  Tilemap& EditorLayer(std::string_view name);

  // The screen point over the centre of an editor cell.
  Vec2 ScreenOf(Cell cell);
  // A press held over the cells in order, one frame each, then released.
  void Stroke(std::initializer_list<Cell> cells);
  void RightStroke(std::initializer_list<Cell> cells);
  void PressChord(std::initializer_list<Key> keys);

  // The selection screen as after an own map's battle: its list of play modes shows the own maps.
  void OpenSavedMapsTab();
  GameObject& OwnMapList();
  // The titles of the own-map buttons, then "buy" or "editor" for the last tile's look.
  std::vector<std::string> OwnMapTiles();

  // The save panel's slots in row order.
  std::vector<SlotView> Slots();
  std::string NoticeText();
  bool NoticeShown();
  // The own map file of the profile's slot (from 0).
  std::filesystem::path SlotFile(int slot);
  std::filesystem::path OwnMapFile(std::string_view name);
  static std::string FileName(int number);
};

}  // namespace orv::test
