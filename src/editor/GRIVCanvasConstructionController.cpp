/*
 * Turns touch, mouse and keyboard input into tile edits on a stack of tilemap layers, and keeps
 * whole-layer snapshots for undo and redo. Each frame the keyboard is handled before the pointer,
 * and both end in the same paint and erase methods. Edits are bracketed by _BeginStroke and
 * _EndStroke, which decide whether a history entry is made. Bricks live on a finer layer, so
 * _titlePositionXandY holds one marker per bricked editor cell, and the two layers must change
 * together. The chosen skin and background go through GRIVDataManager, while the material is held
 * only here.
 */
#include "editor/GRIVCanvasConstructionController.h"

#include <cmath>

#include "audio/GRIVSoundManager.h"
#include "battlefield/TILE_DATA.h"
#include "combat/GRIVBGChange.h"
#include "editor/GRIVCanvasBtnBackGround.h"
#include "editor/GRIVCanvasBtnMaterial.h"
#include "editor/GRIVCanvasBtnTank.h"
#include "editor/GRIVCanvasTouchArea.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;

constexpr std::uint32_t Id(TILE_DATA tile) {
  return static_cast<std::uint32_t>(tile);
}

// Walks a selection list and lights the buttons whose value is the current one.
template <class Button, class Value>
void Highlight(const std::vector<Ref<Button>>& buttons, Value Button::*field, int current) {
  // Both sides are compared as int, so one template serves the three button enums. Buttons that
  // don't match are reset in the same pass, which clears the previous selection.
  for (const Ref<Button>& button : buttons) {
    if (!button) continue;
    if (static_cast<int>((*button).*field) == current) {
      button->ChangeColorSelect();
    } else {
      button->DefaultColor();
    }
  }
}

}  // namespace

// The limits are inclusive: -13 to 12 across and -12 to 13 up, 26 cells each way. Values given to
// these fields before Awake are overwritten.
void GRIVCanvasConstructionController::Awake() {
  _maxGridX = 12;
  _maxGridY = 13;
  _minGridX = -13;
  _minGridY = -12;
  _camera = Camera::Main(engine());
}

void GRIVCanvasConstructionController::Start() {
  _Begin();
}

// The stored skin and background are read before the highlights are drawn, since the Change
// methods compare against these fields. The material goes back to brick each time.
void GRIVCanvasConstructionController::_Begin() {
  _skinTank = DM::IndexSkinTankPlayer();
  _bgTank = DM::IndexBG();
  _materialBtn = static_cast<int>(MaterialBtn::Brick);
  ChangeBachGround();
  ChangeTank();
  ChangeBtnMaterial();
  for (const auto& button : _listBtnTank) {
    if (button) button->ShowLock(button->_SkinTank == SKIN_TANK::TANK_LASER && !DM::BuyTankLaser());
  }
  for (const auto& button : _listBtnBackGround) {
    if (!button) continue;
    const bool bought[] = {true, DM::BuyBGGrass(), DM::BuyBGBrow(), DM::BuyBGPurple()};
    const int theme = static_cast<int>(button->_bgTank);
    // The range test must come before the lookup, because it keeps theme from indexing outside the
    // four entries. A theme outside 0 to 3 shows as locked.
    button->ShowLock(theme < 0 || theme > 3 || !bought[theme]);
  }
  // A zero step leaves the cell as it is and only puts the cursor picture on it.
  _MoveCursor(0, 0);
}

void GRIVCanvasConstructionController::ChangeBachGround() {
  Highlight(_listBtnBackGround, &GRIVCanvasBtnBackGround::_bgTank, _bgTank);
}

void GRIVCanvasConstructionController::ChangeTank() {
  Highlight(_listBtnTank, &GRIVCanvasBtnTank::_SkinTank, _skinTank);
  // A skin index with no matching sprite leaves the preview with the picture it already has.
  if (_tankPreview && _skinTank >= 0 && _skinTank < static_cast<int>(_tankSkins.size()))
    _tankPreview->SetSprite(_tankSkins[static_cast<std::size_t>(_skinTank)]);
}

void GRIVCanvasConstructionController::ChangeBtnMaterial() {
  Highlight(_listBtnMaterial, &GRIVCanvasBtnMaterial::_materialBtn, _materialBtn);
}

void GRIVCanvasConstructionController::SetLockUpdate(bool locked) {
  _isLockUpdate = locked;
  // While locked, Update returns early and would not notice the pointer's release, so the open
  // stroke is closed here and becomes its own undo step.
  if (locked) _EndStroke();
}

// --- input

void GRIVCanvasConstructionController::Update() {
  if (_isLockUpdate) return;
  _KeyboardStep();
  _PointerStep();
}

Cell GRIVCanvasConstructionController::CellAtScreen(Vec2 screen) const {
  // One past both maxima, (13, 14) with the limits from Awake, fails _CheckLimitOut, so the
  // pointer code paints nothing.
  if (!_camera || !_stage || !_titlePositionXandY) return {_maxGridX + 1, _maxGridY + 1};
  const Vec2 world = _camera->ScreenToWorldPoint(screen);
  // The stage's scale turns world lengths into layer lengths, from the stage's own origin.
  const Vec3 origin = _stage->transform().position();
  const Vec3 scale = _stage->transform().localScale();
  const Vec2 local{(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
  const Vec2 size = _titlePositionXandY->cellSize();
  // Floor is needed left of and below the origin: with a cell 0.3 wide, x = -0.1 gives -1, where a
  // plain cast would give 0 and merge two columns. The small offset moves a point that rounding
  // left just short of a cell's edge into that cell.
  return {static_cast<int>(std::floor((local.x + 0.00001f) / size.x)),
          static_cast<int>(std::floor((local.y + 0.00001f) / size.y))};
}

// A stroke spans frames: it opens on the first frame with a held pointer and closes on the first
// frame with none. If both kinds of press are held, painting runs before erasing.
void GRIVCanvasConstructionController::_PointerStep() {
  const std::optional<Vec2> touch = _touchArea ? _touchArea->HeldPosition() : std::nullopt;
  const auto* input = engine().GetSystem<InputSystem>();
  std::optional<Vec2> erase;
  if (input && input->rightMouseHeld()) {
    // Only where the touch surface is the topmost thing under the mouse: never through a button or a popup.
    const Vec2 at = input->rightMousePosition();
    const Graphic* hit = PointerDispatcher::RaycastAll(engine(), at);
    // No hit at all also allows erasing; a hit on some other graphic blocks it.
    if (!hit || (_touchArea && &hit->gameObject() == &_touchArea->gameObject())) erase = at;
  }
  if (!touch && !erase) {
    _EndStroke();
    return;
  }
  // Called on every held frame, but only the first call takes a snapshot.
  _BeginStroke();
  if (touch) {
    const Cell cell = CellAtScreen(*touch);
    if (_CheckLimitOut(cell.x, cell.y)) DrawTileOrDelete(cell.x, cell.y);
  }
  if (erase) {
    const Cell cell = CellAtScreen(*erase);
    if (_CheckLimitOut(cell.x, cell.y)) _EraseTile(cell.x, cell.y);
  }
}

void GRIVCanvasConstructionController::_KeyboardStep() {
  const auto* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  if (input->GetKey(Key::Control)) {
    // Redo is tested first because Ctrl+Shift+Z also meets the plain Z test below and would
    // otherwise undo.
    const bool redo = input->GetKeyDown(Key::Y) || (input->GetKeyDown(Key::Z) && input->GetKey(Key::Shift));
    if (redo) {
      Redo();
    } else if (input->GetKeyDown(Key::Z)) {
      Undo();
    }
    // With Control held, the arrows and Space do nothing.
    return;
  }
  if (input->GetKeyDown(Key::Left)) _MoveCursor(-1, 0);
  if (input->GetKeyDown(Key::Right)) _MoveCursor(1, 0);
  if (input->GetKeyDown(Key::Up)) _MoveCursor(0, 1);
  if (input->GetKeyDown(Key::Down)) _MoveCursor(0, -1);
  if (input->GetKeyDown(Key::Space)) {
    // If a pointer stroke is already open, its earlier snapshot is kept, and the pointer's edits
    // and this cell become one undo step.
    _BeginStroke();
    DrawTileOrDelete(_cursorCell.x, _cursorCell.y);
    _EndStroke();
  }
}

void GRIVCanvasConstructionController::_MoveCursor(int dx, int dy) {
  // Clamping makes a step past the edge do nothing: from x = 12 a step right stays at 12. The
  // Space key relies on this, as it paints the cursor cell without a limit check.
  _cursorCell = {std::clamp(_cursorCell.x + dx, _minGridX, _maxGridX),
                 std::clamp(_cursorCell.y + dy, _minGridY, _maxGridY)};
  if (!_cursor || !_titlePositionXandY) return;
  _cursor->transform().SetPosition(_titlePositionXandY->GetCellCenterWorld(_cursorCell));
}

// --- painting

void GRIVCanvasConstructionController::TileMapXAndY(Vec2 position) {
  if (!_titlePositionXandY) return;
  const Vec2 size = _titlePositionXandY->cellSize();
  // Same rounding as in CellAtScreen, but the position is already in layer coordinates, so the
  // stage's origin and scale are not applied.
  const int x = static_cast<int>(std::floor((position.x + 0.00001f) / size.x));
  const int y = static_cast<int>(std::floor((position.y + 0.00001f) / size.y));
  if (_CheckLimitOut(x, y)) DrawTileOrDelete(x, y);
}

// The cell is not checked against the grid limits here; callers must pass one that lies inside
// them.
void GRIVCanvasConstructionController::DrawTileOrDelete(int x, int y) {
  switch (static_cast<MaterialBtn>(_materialBtn)) {
    case MaterialBtn::Brick:
      _DrawTileBrick(x, y);
      break;
    case MaterialBtn::Steel:
      if (_tileMap_Steel) _DrawTile(*_tileMap_Steel, x, y, static_cast<int>(TILE_DATA::STEEL));
      break;
    case MaterialBtn::Forest:
      if (_tileMap_Forest) _DrawTile(*_tileMap_Forest, x, y, static_cast<int>(TILE_DATA::FOREST));
      break;
    case MaterialBtn::Snow:
      if (_tileMap_Snow) _DrawTile(*_tileMap_Snow, x, y, static_cast<int>(TILE_DATA::SNOW));
      break;
    case MaterialBtn::Water:
      if (_tileMap_Water) _DrawTile(*_tileMap_Water, x, y, static_cast<int>(TILE_DATA::WATER));
      break;
    case MaterialBtn::Delete:
      _EraseTile(x, y);
      break;
  }
}

bool GRIVCanvasConstructionController::_CheckLimitOut(int x, int y) const {
  return x >= _minGridX && x <= _maxGridX && y >= _minGridY && y <= _maxGridY;
}

// True when the cell is free. The brick layer is left out because its finer grid gives (x, y) a
// different place; the marker layer answers for bricks instead. The reserved layer is in
// _listTitle, so its tiles block painting too.
bool GRIVCanvasConstructionController::_CheckLimitIn(int x, int y) const {
  for (const Ref<Tilemap>& layer : _listTitle) {
    if (layer && layer != _tileMap_Brick && layer->HasTile({x, y})) return false;
  }
  return !(_titlePositionXandY && _titlePositionXandY->HasTile({x, y}));
}

void GRIVCanvasConstructionController::_DrawTile(Tilemap& layer, int x, int y, int tileId) {
  // This also makes dragging over a cell painted a moment ago harmless, since the cell now counts
  // as taken.
  if (!_CheckLimitIn(x, y)) return;
  layer.SetTile({x, y}, static_cast<std::uint32_t>(tileId));
  layer.Refresh();
}

// Both layers must be set; the callers check this. For a cell 0.3 wide starting at 0, the centre
// is 0.15 and the sample points are 0.075 and 0.225, the middles of its two halves. Sampling there
// keeps rounding away from the edges between quarters.
std::vector<Cell> GRIVCanvasConstructionController::_BrickQuarters(int x, int y) const {
  const Vec2 c = _titlePositionXandY->GetCellCenterLocal({x, y});
  const float d = M_BRICK_DURATION;
  return {_tileMap_Brick->LocalToCell({c.x - d, c.y - d}), _tileMap_Brick->LocalToCell({c.x - d, c.y + d}),
          _tileMap_Brick->LocalToCell({c.x + d, c.y + d}), _tileMap_Brick->LocalToCell({c.x + d, c.y - d})};
}

void GRIVCanvasConstructionController::_DrawTileBrick(int x, int y) {
  if (!_titlePositionXandY || !_tileMap_Brick || !_CheckLimitIn(x, y)) return;
  // The marker is what _CheckLimitIn and _EraseBrick look for. Without it the bricks could be
  // painted over and not erased.
  _titlePositionXandY->SetTile({x, y}, Id(TILE_DATA::BRICK_01));
  _titlePositionXandY->Refresh();
  const std::vector<Cell> quarters = _BrickQuarters(x, y);
  const TILE_DATA looks[] = {TILE_DATA::BRICK_01, TILE_DATA::BRICK_02, TILE_DATA::BRICK_01,
                             TILE_DATA::BRICK_02};
  // The quarters run around the cell, so alternating the looks gives diagonal neighbours the same
  // one: BRICK_01 at bottom-left and top-right, BRICK_02 at the other two.
  for (std::size_t i = 0; i < quarters.size(); ++i) _tileMap_Brick->SetTile(quarters[i], Id(looks[i]));
  _tileMap_Brick->Refresh();
}

void GRIVCanvasConstructionController::_EraseTile(int x, int y) {
  for (const Ref<Tilemap>& layer : _listTitle) {
    // Skipping the reserved layer keeps its tiles in place, and so keeps those cells closed to
    // paint.
    if (!layer || layer == _titleMapNon) continue;
    if (layer == _tileMap_Brick) {
      // (x, y) is an editor cell, not a brick cell, so the generic erase below would hit the wrong
      // quarter.
      _EraseBrick(x, y);
      continue;
    }
    if (!layer->HasTile({x, y})) continue;
    layer->EraseTile({x, y});
    layer->Refresh();
  }
}

void GRIVCanvasConstructionController::_EraseBrick(int x, int y) {
  // The marker decides: with none in this cell, the brick layer is left alone.
  if (!_titlePositionXandY || !_tileMap_Brick || !_titlePositionXandY->HasTile({x, y})) return;
  _titlePositionXandY->EraseTile({x, y});
  _titlePositionXandY->Refresh();
  for (const Cell& quarter : _BrickQuarters(x, y)) _tileMap_Brick->EraseTile(quarter);
  _tileMap_Brick->Refresh();
}

void GRIVCanvasConstructionController::_BtnClear() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  // Closing any open stroke first keeps a clear separate from the painting before it, so one undo
  // brings back just what was cleared.
  _EndStroke();
  _BeginStroke();
  std::vector<Tilemap*> layers = _EditableLayers();
  for (Tilemap* layer : layers) {
    const CellBounds bounds = layer->bounds();
    // The bounds are inclusive, hence <= in both loops. The brick markers are among these layers
    // and go together with their quarters.
    for (int y = bounds.yMin; y <= bounds.yMax; ++y) {
      for (int x = bounds.xMin; x <= bounds.xMax; ++x) layer->EraseTile({x, y});
    }
    layer->Refresh();
  }
  _EndStroke();
}

// --- choices

void GRIVCanvasConstructionController::_ChooseMaterial(MaterialBtn material) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _materialBtn = static_cast<int>(material);
  ChangeBtnMaterial();
}

void GRIVCanvasConstructionController::_BtnSetTankDefault() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _skinTank = static_cast<int>(SKIN_TANK::TANK_DEFAULT);
  DM::SetIndexSkinTankPlayer(_skinTank);
  ChangeTank();
}

void GRIVCanvasConstructionController::_BtnSetTankLaser() {
  // Returning before the sound means a press on the locked skin is silent and changes nothing.
  if (!DM::BuyTankLaser()) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _skinTank = static_cast<int>(SKIN_TANK::TANK_LASER);
  DM::SetIndexSkinTankPlayer(_skinTank);
  ChangeTank();
}

void GRIVCanvasConstructionController::_SetBackground(int theme, bool bought) {
  if (!bought) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  _bgTank = theme;
  // The index is stored before ChangeBg runs, as that call is handed no theme.
  DM::SetIndexBG(theme);
  ChangeBachGround();
  if (_tankBgChange) _tankBgChange->ChangeBg();
}

void GRIVCanvasConstructionController::_BtnSetBgDefault() {
  _SetBackground(static_cast<int>(BG_TANK::BG_DEFAULT), true);
}
void GRIVCanvasConstructionController::_BtnSetBgGrass() {
  _SetBackground(static_cast<int>(BG_TANK::BG_GRASS), DM::BuyBGGrass());
}
void GRIVCanvasConstructionController::_BtnSetBgLand() {
  _SetBackground(static_cast<int>(BG_TANK::BG_BROW), DM::BuyBGBrow());
}
void GRIVCanvasConstructionController::_BtnSetBgNeon() {
  _SetBackground(static_cast<int>(BG_TANK::BG_PURPLE), DM::BuyBGPurple());
}

// --- undo and redo

std::vector<Tilemap*> GRIVCanvasConstructionController::_EditableLayers() const {
  // The order matters: snapshots carry no layer names, so _Take and _Restore pair them by
  // position. The marker layer comes last.
  std::vector<Tilemap*> layers;
  for (const Ref<Tilemap>& layer : _listTitle) {
    if (layer && layer != _titleMapNon) layers.push_back(layer.get());
  }
  if (_titlePositionXandY) layers.push_back(_titlePositionXandY.get());
  return layers;
}

GRIVCanvasConstructionController::Snapshot GRIVCanvasConstructionController::_Take() const {
  Snapshot snapshot;
  for (const Tilemap* layer : _EditableLayers()) {
    std::vector<std::uint32_t>& cells = snapshot.emplace_back();
    const CellBounds& b = layer->bounds();
    // Cells are stored row by row from the lowest y, without coordinates. _Restore must walk the
    // same bounds in the same order.
    for (int y = b.yMin; y <= b.yMax; ++y) {
      for (int x = b.xMin; x <= b.xMax; ++x) cells.push_back(layer->GetTileValue({x, y}));
    }
  }
  return snapshot;
}

void GRIVCanvasConstructionController::_Restore(const Snapshot& snapshot) {
  const std::vector<Tilemap*> layers = _EditableLayers();
  for (std::size_t i = 0; i < layers.size() && i < snapshot.size(); ++i) {
    Tilemap& layer = *layers[i];
    const CellBounds b = layer.bounds();
    std::size_t at = 0;
    for (int y = b.yMin; y <= b.yMax; ++y) {
      for (int x = b.xMin; x <= b.xMax && at < snapshot[i].size(); ++x) {
        const std::uint32_t value = snapshot[i][at++];
        // Only cells that differ are written, so undoing a small stroke touches few tiles.
        if (layer.GetTileValue({x, y}) != value) layer.SetTile({x, y}, value);
      }
    }
    layer.Refresh();
  }
}

void GRIVCanvasConstructionController::_BeginStroke() {
  if (!_strokeStart) _strokeStart = _Take();
}

void GRIVCanvasConstructionController::_EndStroke() {
  if (!_strokeStart) return;
  // Moving the snapshot out and resetting marks the stroke as closed, even when nothing changed.
  Snapshot before = std::move(*_strokeStart);
  _strokeStart.reset();
  // A stroke that changed nothing, such as a press on a taken cell, adds no step and leaves the
  // redo list intact.
  if (before == _Take()) return;
  _undo.push_back(std::move(before));
  // The 101st stroke drops the oldest one.
  if (_undo.size() > kUndoDepth) _undo.erase(_undo.begin());
  // The undone states followed from a drawing that has now changed, so they can't be redone.
  _redo.clear();
}

void GRIVCanvasConstructionController::Undo() {
  // A stroke still in progress is finished first and is then the one undone.
  _EndStroke();
  if (_undo.empty()) return;
  // With A in _undo and B on screen, B goes to _redo and A is restored; Redo swaps them back.
  _redo.push_back(_Take());
  _Restore(_undo.back());
  _undo.pop_back();
}

void GRIVCanvasConstructionController::Redo() {
  // If an open stroke changed something, closing it empties _redo, and the call ends below.
  _EndStroke();
  if (_redo.empty()) return;
  // No depth check is needed: undo and redo only move entries between the lists, so their total
  // stays within kUndoDepth.
  _undo.push_back(_Take());
  _Restore(_redo.back());
  _redo.pop_back();
}

}  // namespace orv
