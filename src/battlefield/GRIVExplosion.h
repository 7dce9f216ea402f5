#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Tilemap;

// Tile damage: the per-block bookkeeping of the damageable layers ("Brick", "Brick + Eagle", "Steel") and the
// erasing of struck pieces. The battlefield is 13 × 13 blocks, block b = 13 × row + column from the top left;
// a brick block holds 4 × 4 pieces, a steel block 2 × 2 cells, numbered n × column + row from the bottom
// left. Values are true for a piece that is gone (or was never there). The triggers on the cell objects work
// out what a hit removes and hand the new values to RefreshTileBrick / RefreshTileSteel. On the map manager's
// object.
class GRIVExplosion : public Component {
 public:
  static constexpr int kBlocks = 169;
  static constexpr int kBlockSide = 13;
  static constexpr int kBrickPieces = 16;
  static constexpr int kSteelCells = 4;

  enum class HALF_BRICK : int {
    NONE = 0,
    HALF_UP_LEFT = 1,
    HALF_UP_RIGHT = 2,
    HALF_DOWN_LEFT = 3,
    HALF_DOWN_RIGHT = 4
  };
  using HALF_STEEL = HALF_BRICK;

  using BrickObjects = std::array<Ref<GameObject>, kBrickPieces>;
  using BrickValues = std::array<bool, kBrickPieces>;
  using SteelObjects = std::array<Ref<GameObject>, kSteelCells>;
  using SteelValues = std::array<bool, kSteelCells>;

  // The damageable layers by name.
  const std::vector<std::string> lsNameMaterialMap{"Brick", "Brick + Eagle", "Steel"};

  // Indexes the built battlefield; the map manager calls it once.
  void Initialized();
  void RefreshTileBrick(const BrickValues& lsValueBrick, int indexOfArray, bool isMapBrick);
  void RefreshTileSteel(const SteelValues& lsValueSteel, int indexOfArray);
  // Re-indexes the headquarters' blocks after their wall was swapped between bricks and steel.
  void UpdateMapSteelInEagle();
  // True for a piece of the ordinary brick layer, false for one of "Brick + Eagle".
  static bool GetValSTETileMapBrick(const GameObject& objectTile);

  std::vector<BrickObjects>& ListObjectBrick() { return _lsObjectBrick; }
  std::vector<BrickValues>& ListValueBrick() { return _lsValueBrick; }
  std::vector<BrickObjects>& ListObjectBrickEagle() { return _lsObjectBrickEagle; }
  std::vector<BrickValues>& ListValueBrickEagle() { return _lsValueBrickEagle; }
  std::vector<SteelObjects>& ListObjectSteel() { return _lsObjectSteel; }
  std::vector<SteelValues>& ListValueSteel() { return _lsValueSteel; }
  std::vector<Vec2>& ListPositionArrayBrick() { return _lsPositionArrayBrick; }
  std::vector<Vec2>& ListPositionArraySteel() { return _lsPositionArraySteel; }

  // The cells of block b in a layer: the brick grid's 4 × 4 or the steel grid's 2 × 2, piece k at
  // (first.x + k / n, first.y + k % n).
  static int BrickBlockFirstX(int block) { return -26 + 4 * (block % kBlockSide); }
  static int BrickBlockFirstY(int block) { return 24 - 4 * (block / kBlockSide); }
  static int SteelBlockFirstX(int block) { return -13 + 2 * (block % kBlockSide); }
  static int SteelBlockFirstY(int block) { return 12 - 2 * (block / kBlockSide); }

 private:
  Tilemap* _Layer(std::string_view name) const;
  void _IndexBrickLayer(Tilemap& layer, bool eagleLayer);
  void _CollectBrickBlock(Tilemap& layer, int block, BrickObjects& objects, BrickValues& values);
  void _IndexSteelLayer(Tilemap& layer);
  void _CollectSteelBlock(Tilemap& layer, int block, SteelObjects& objects, SteelValues& values);
  void _BrickBlockCentre(int block, const BrickObjects& objects);
  void _SteelBlockCentre(int block, const SteelObjects& objects, float cellSize);
  // Erases the piece's cell unless it takes more than one hit.
  void _RemovePiece(Tilemap& layer, GameObject& piece);
  template <std::size_t N>
  void _Refresh(Tilemap* layer, std::array<Ref<GameObject>, N>& objects, std::array<bool, N>& values,
                const std::array<bool, N>& newValues);

  std::vector<BrickObjects> _lsObjectBrick;
  std::vector<BrickValues> _lsValueBrick;
  std::vector<BrickObjects> _lsObjectBrickEagle;
  std::vector<BrickValues> _lsValueBrickEagle;
  std::vector<SteelObjects> _lsObjectSteel;
  std::vector<SteelValues> _lsValueSteel;
  std::vector<Vec2> _lsPositionArrayBrick;
  std::vector<Vec2> _lsPositionArraySteel;
  std::vector<int> _lsTempBrickEagle;
};

}  // namespace orv
