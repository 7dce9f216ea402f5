#pragma once

#include <map>
#include <string_view>

#include "battlefield/TILE_DATA.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class Tilemap;

// Builds the battlefield when the battle scene is created: it copies the stage template, writes the map the
// profile names into the stage's layers (a campaign map, a picture map, or an own map), gives every brick,
// steel and water cell its cell object, and hands the stage to tile damage. A picture map or own map that
// cannot be read, or a campaign record that is missing, sends the player back to the menu.
class GRIVMapManager : public Component {
 public:
  // Set when the scene is built.
  Template _oResourcesContruction;  // the stage template
  Template image_snow;
  Template image_forest;
  Template image_steel;
  Template image_water;
  Template image_brick_01;
  Template image_brick_02;
  Template image_brick_03;
  Template image_brick_04;
  Template _forterssEnemy;

  GameObject* Stage() const { return _stage.get(); }
  // A layer of the stage by name ("Brick", "Steel", ...), or nullptr.
  Tilemap* Layer(std::string_view name) const;
  // The grid of coarse cells (0.3) that tanks drive on, for the lane snap.
  Tilemap* LaneGrid() const { return Layer("Snow"); }

  GameObject* GetLevelMap(int levelMap, const Template& stageTemplate);
  GameObject* GetNiceMap(int levelMap, const Template& stageTemplate);
  GameObject* GetMapConstruction(const Template& stageTemplate, std::string_view name);
  // Gives the cells of a layer their cell objects.
  void ReUpdateCellObjects(Tilemap& layer);

  // The shovel: true turns the headquarters' wall to steel, false back to bricks.
  void BuildWallEagle(bool show);
  // Pushes tanks standing in the headquarters' wall cells out of them, just before the wall turns to steel:
  // above the top row, or sideways beside the side cells.
  void HandlingEnemyAroundWall();
  static constexpr Vec2 kWallCellBox{0.225f, 0.225f};

  // Push offsets out of the headquarters' wall, by wall position.
  const std::map<int, Vec2>& DicLPosEnemy() const { return _dicLPosEnemy; }

 protected:
  void Awake() override;

 private:
  // Leaves the battle for the menu (the start-up scene while there is no menu scene).
  void _BackToMenu();
  GameObject& _CopyStage(const Template& stageTemplate);
  GameObject* _Fail(GameObject& copy);

  Ref<GameObject> _stage;
  std::map<TILE_DATA, Template> dicTilevsObject;
  std::map<int, Vec2> _dicLPosEnemy{{0, {0, 0.55f}},  {1, {0, 0.55f}}, {2, {0, 0.55f}},  {3, {0, 0.55f}},
                                    {4, {-0.55f, 0}}, {5, {0.55f, 0}}, {6, {-0.55f, 0}}, {7, {0.55f, 0}}};
};

}  // namespace orv
