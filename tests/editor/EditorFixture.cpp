/*
 * Drives the real editor scene for the tests and reads back what it shows. OpenEditor has to come
 * first, because the lookups search the running scene and throw when their object is missing. A
 * stroke goes from cell to screen point to injected input, with a frame run after each event so
 * that the scene can react. Results are read from the stage's tilemaps, the canvas objects or the
 * profile. No scene object is kept between calls, so the helpers still work after a scene is
 * loaded again.
 */
#include "EditorFixture.h"

#include <stdexcept>

#include "battlefield/GRIVFlashScene.h"
#include "editor/GRIVBtnSaveMapConstruction.h"
#include "editor/GRIVCanvasConstructionController.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "editor/GRIVPanelSaveConstruction.h"
#include "editor/SceneConstruction.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/FakeDevice.h"

namespace orv::test {

void EditorFixture::SetUp() {
  MenuFixture::SetUp();
  UseFakeDevice();
}

void EditorFixture::OpenEditor() {
  // Stops here with a clear message, as otherwise the scene would be loaded without its packs.
  if (!GRIVFlashScene::OpenPacks(false)) throw std::runtime_error("the test packs did not open");
  engine().scenes().LoadScene(kSceneConstructionName);
  Frames(2);
}

GameObject& EditorFixture::EditorUi(std::string_view path) {
  // The type needs its namespace, since plain Canvas names the fixture's own method in here.
  // Objects that are hidden are found as well, so callers ask activeSelf when visibility matters.
  for (orv::Canvas* canvas : engine().FindObjectsOfType<orv::Canvas>(true)) {
    if (canvas->gameObject().name() != "EditorCanvas") continue;
    if (GameObject* found = canvas->gameObject().FindChild(path)) return *found;
  }
  throw std::runtime_error("no editor object " + std::string(path));
}

GRIVCanvasConstructionController& EditorFixture::Canvas() {
  auto* canvas = engine().FindObjectOfType<GRIVCanvasConstructionController>();
  if (!canvas) throw std::runtime_error("no editor canvas");
  return *canvas;
}

// A missing stage, layer or tilemap all end in the same throw, so the reference returned is never
// null.
Tilemap& EditorFixture::EditorLayer(std::string_view name) {
  GameObject* stage = Canvas()._stage.get();
  GameObject* layer = stage ? stage->FindChild(name) : nullptr;
  auto* map = layer ? layer->GetComponent<Tilemap>() : nullptr;
  if (!map) throw std::runtime_error("no editor layer " + std::string(name));
  return *map;
}

Vec2 EditorFixture::ScreenOf(Cell cell) {
  // BrickCells is used for its grid of one cell per editor cell; the Brick layer's quarters would
  // give another point.
  const Vec3 world = EditorLayer("BrickCells").GetCellCenterWorld(cell);
  return Camera::Main(engine())->WorldToScreenPoint(world.xy());
}

// The first cell is the press and the others are moves, so three cells take four frames with the
// release. The list must not be empty, because the release happens over its last cell.
void EditorFixture::Stroke(std::initializer_list<Cell> cells) {
  auto* input = engine().GetSystem<InputSystem>();
  bool first = true;
  for (const Cell& cell : cells) {
    input->InjectPointer(0, first ? PointerPhase::Down : PointerPhase::Move, ScreenOf(cell));
    first = false;
    Frames(1);
  }
  input->InjectPointer(0, PointerPhase::Up, ScreenOf(*(cells.end() - 1)));
  Frames(1);
}

void EditorFixture::RightStroke(std::initializer_list<Cell> cells) {
  auto* input = engine().GetSystem<InputSystem>();
  bool first = true;
  for (const Cell& cell : cells) {
    input->InjectRightMouse(first ? PointerPhase::Down : PointerPhase::Move, ScreenOf(cell));
    first = false;
    Frames(1);
  }
  input->InjectRightMouse(PointerPhase::Up, ScreenOf(*(cells.end() - 1)));
  Frames(1);
}

// All keys go down before the frame runs, so a modifier and its letter are seen held together.
void EditorFixture::PressChord(std::initializer_list<Key> keys) {
  auto* input = engine().GetSystem<InputSystem>();
  for (Key key : keys) input->InjectKey(key, true);
  Frames(1);
  for (Key key : keys) input->InjectKey(key, false);
  Frames(1);
}

void EditorFixture::OpenSavedMapsTab() {
  OpenMenu();
  // The mode must be stored before Play is clicked, as the selection screen opens with it.
  GRIVDataManager::SetIsModePlay(static_cast<int>(ModePlay::Construction));
  ClickAndWait("Menu/Entries/BtnPlay");
}

GameObject& EditorFixture::OwnMapList() {
  return Ui("SelectStage/Modes/ModeList/Content/OwnMaps/OwnMapList/Content");
}

std::vector<std::string> EditorFixture::OwnMapTiles() {
  std::vector<std::string> tiles;
  for (GameObject* child : OwnMapList().children()) {
    // A tile marked for destruction can still be among the children after the list is rebuilt, and
    // would be counted twice.
    if (child->destroyPending()) continue;
    if (child->name() == "BuySlotSave") {
      tiles.push_back(child->FindChild("SlotSave")->activeSelf() ? "buy" : "editor");
    } else {
      tiles.push_back(child->FindChild("Name")->GetComponent<Text>()->text);
    }
  }
  return tiles;
}

// Children without the slot component are skipped. A hidden title or button leaves its string
// empty, even if the text object still holds words.
std::vector<EditorFixture::SlotView> EditorFixture::Slots() {
  std::vector<SlotView> views;
  GameObject& row = EditorUi("PanelSave/Panel/Slots/Content");
  for (GameObject* child : row.children()) {
    if (child->destroyPending()) continue;
    auto* slot = child->GetComponent<GRIVBtnSaveMapConstruction>();
    if (!slot) continue;
    SlotView view;
    if (slot->_txtTitleBtn && slot->_txtTitleBtn->gameObject().activeSelf())
      view.title = slot->_txtTitleBtn->text;
    if (slot->_btnSaveOrReplace && slot->_btnSaveOrReplace->gameObject().activeSelf() && slot->_txtBtn)
      view.button = slot->_txtBtn->text;
    view.buyShown = slot->_btnPlus && slot->_btnPlus->gameObject().activeSelf();
    views.push_back(view);
  }
  return views;
}

std::string EditorFixture::NoticeText() {
  return EditorUi("Notify/Text").GetComponent<Text>()->text;
}

bool EditorFixture::NoticeShown() {
  return EditorUi("Notify").activeSelf();
}

std::filesystem::path EditorFixture::SlotFile(int slot) {
  // A slot without a saved map throws std::out_of_range from at().
  return OwnMapFile(GRIVDataManager::DataNameConstructions().at(static_cast<std::size_t>(slot)));
}

std::filesystem::path EditorFixture::OwnMapFile(std::string_view name) {
  return GRIVCreateAndLoadMaps::_GetPathCreate(name);
}

std::string EditorFixture::FileName(int number) {
  // Only the number varies, so different numbers give different file names.
  return "Map_0123456789abcdef0123456789abcdef01234567_" + std::to_string(number) + ".json";
}

}  // namespace orv::test
