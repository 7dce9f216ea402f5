#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/MaterialBtn.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class Camera;
class GRIVBGChange;
class GRIVCanvasBtnBackGround;
class GRIVCanvasBtnMaterial;
class GRIVCanvasBtnTank;
class GRIVCanvasTouchArea;
class SpriteRenderer;
class Tilemap;

// The editor's drawing surface. The player picks a material (or the eraser) and paints editor cells (the
// battlefield's coarse cells) by touch or mouse, erases with the right mouse button, or moves a cursor cell
// with the arrow keys and paints it with Space. A painted cell never replaces another tile: the player erases
// first; reserved cells (the headquarters and its wall, the spawn points, the tanks' starts) take no paint
// and no erasing. Bricks are painted as four quarter tiles in a checker of two looks. Every stroke (a press
// held until released, one Space, a clear) can be undone and redone (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z).
class GRIVCanvasConstructionController : public Component {
 public:
  // From the centre of an editor cell to the centres of its four brick quarters, along x and along y: a
  // quarter of the battlefield's coarse cell.
  static constexpr float M_BRICK_DURATION = 0.075f;
  // Strokes kept for undoing.
  static constexpr std::size_t kUndoDepth = 100;

  // Set when the scene is built.
  std::vector<Ref<GRIVCanvasBtnTank>> _listBtnTank;
  std::vector<Ref<GRIVCanvasBtnBackGround>> _listBtnBackGround;
  std::vector<Ref<GRIVCanvasBtnMaterial>> _listBtnMaterial;
  Ref<GRIVBGChange> _tankBgChange;
  Ref<GameObject> _stage;
  Ref<Tilemap> _tileMap_Snow;
  Ref<Tilemap> _tileMap_Forest;
  Ref<Tilemap> _tileMap_Steel;
  Ref<Tilemap> _tileMap_Water;
  Ref<Tilemap> _tileMap_Brick;
  Ref<Tilemap> _titlePositionXandY;
  Ref<Tilemap> _titleMapNon;
  // The four material layers, the brick layer and the reserved layer.
  std::vector<Ref<Tilemap>> _listTitle;
  Ref<GRIVCanvasTouchArea> _touchArea;
  // The keyboard cursor's picture, and the player's tank at its start in the chosen skin.
  Ref<GameObject> _cursor;
  Ref<SpriteRenderer> _tankPreview;
  std::vector<Sprite> _tankSkins;

  int _skinTank = 0;
  int _bgTank = 0;
  int _materialBtn = static_cast<int>(MaterialBtn::Brick);
  int _maxGridX = 12;
  int _maxGridY = 13;
  int _minGridX = -13;
  int _minGridY = -12;

  bool LockUpdate() const { return _isLockUpdate; }
  void SetLockUpdate(bool locked);

  // Paints or erases the editor cell under a point in layer coordinates.
  void TileMapXAndY(Vec2 position);
  void DrawTileOrDelete(int x, int y);
  // The editor cell under a screen point.
  Cell CellAtScreen(Vec2 screen) const;
  Cell CursorCell() const { return _cursorCell; }

  void Undo();
  void Redo();
  bool CanUndo() const { return !_undo.empty(); }
  bool CanRedo() const { return !_redo.empty(); }

  void _BtnChosenBrick() { _ChooseMaterial(MaterialBtn::Brick); }
  void _BtnChosenSteel() { _ChooseMaterial(MaterialBtn::Steel); }
  void _BtnChosenForest() { _ChooseMaterial(MaterialBtn::Forest); }
  void _BtnChosenSnow() { _ChooseMaterial(MaterialBtn::Snow); }
  void _BtnChosenWater() { _ChooseMaterial(MaterialBtn::Water); }
  void _BtnChosenDelete() { _ChooseMaterial(MaterialBtn::Delete); }
  void _BtnClear();
  void _BtnSetTankDefault();
  void _BtnSetTankLaser();
  void _BtnSetBgDefault();
  void _BtnSetBgGrass();
  void _BtnSetBgLand();
  void _BtnSetBgNeon();

  void ChangeBachGround();
  void ChangeTank();
  void ChangeBtnMaterial();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The cell values of the editable layers, for undoing a stroke.
  using Snapshot = std::vector<std::vector<std::uint32_t>>;

  bool _CheckLimitOut(int x, int y) const;
  bool _CheckLimitIn(int x, int y) const;
  void _DrawTile(Tilemap& layer, int x, int y, int tileId);
  void _DrawTileBrick(int x, int y);
  void _EraseTile(int x, int y);
  void _EraseBrick(int x, int y);
  // The brick layer's cell under each quarter of an editor cell: bottom-left, top-left, top-right,
  // bottom-right.
  std::vector<Cell> _BrickQuarters(int x, int y) const;
  void _Begin();
  void _ChooseMaterial(MaterialBtn material);
  void _SetBackground(int theme, bool bought);

  void _PointerStep();
  void _KeyboardStep();
  void _MoveCursor(int dx, int dy);
  void _BeginStroke();
  void _EndStroke();
  std::vector<Tilemap*> _EditableLayers() const;
  Snapshot _Take() const;
  void _Restore(const Snapshot& snapshot);

  Ref<Camera> _camera;
  bool _isLockUpdate = false;
  Cell _cursorCell{0, 0};
  std::optional<Snapshot> _strokeStart;
  std::vector<Snapshot> _undo;
  std::vector<Snapshot> _redo;
};

}  // namespace orv
