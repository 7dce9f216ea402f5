/*
 * Builds the stage for the chosen play mode and later serves the headquarters' wall. Awake picks
 * one of three map getters; each copies the stage template, fills the copy through a loader, and
 * returns nullptr after a failure. Only a filled stage gets its cell objects and is then
 * activated. Layer and the wall methods work on that stage and do nothing useful until it exists.
 */
#include "battlefield/GRIVMapManager.h"

#include <string>

#include "ai/GRIVSupportTank.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVFlashScene.h"
#include "battlefield/GRIVLoadResourcesClassic.h"
#include "battlefield/GRIVLoadResourcesManager.h"
#include "battlefield/GRIVLoadResourcesNice.h"
#include "battlefield/StageLayers.h"
#include "editor/GRIVCreateAndLoadMaps.h"
#include "match/GRIVItemShovel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tilemap/Tilemap.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVMapManager::Awake() {
  // Filled from the templates set at scene build, and only if still empty. Snow and forest have no
  // entry, so their kinds get no cell object from here.
  if (dicTilevsObject.empty()) {
    dicTilevsObject = {{TILE_DATA::STEEL, image_steel},       {TILE_DATA::WATER, image_water},
                       {TILE_DATA::BRICK_01, image_brick_01}, {TILE_DATA::BRICK_02, image_brick_02},
                       {TILE_DATA::BRICK_03, image_brick_03}, {TILE_DATA::BRICK_04, image_brick_04}};
  }
  switch (static_cast<ModePlay>(GRIVDataManager::IsModePlay())) {
    case ModePlay::MapNice:
      _stage = GetNiceMap(GRIVDataManager::IndexNiceMap(), _oResourcesContruction);
      break;
    case ModePlay::Construction:
    case ModePlay::ConstructionNotSave:
      _stage = GetMapConstruction(_oResourcesContruction, GRIVDataManager::MapNameConstruction());
      break;
    case ModePlay::Classic:
    // An unknown mode value is played as a campaign map.
    default:
      _stage = GetLevelMap(GRIVDataManager::GetLevelFlag(), _oResourcesContruction);
      break;
  }
  // The getter has already destroyed its copy and requested the way back to the menu, so nothing
  // is left to set up.
  if (!_stage) return;
  // Cell objects are assigned before the stage is made active, and tile damage is initialized
  // last, when the stage is complete.
  for (Tilemap* layer : StageLayers(*_stage)) ReUpdateCellObjects(*layer);
  _stage->SetActive(true);
  if (auto* explosion = GetComponent<GRIVExplosion>()) explosion->Initialized();
}

Tilemap* GRIVMapManager::Layer(std::string_view name) const {
  return _stage ? StageLayer(*_stage, name) : nullptr;
}

GameObject& GRIVMapManager::_CopyStage(const Template& stageTemplate) {
  return engine().Instantiate(stageTemplate);
}

// Returns nullptr so that a map getter can clean up, leave the battle and report the failure in
// one return statement.
GameObject* GRIVMapManager::_Fail(GameObject& copy) {
  engine().Destroy(copy);
  _BackToMenu();
  return nullptr;
}

GameObject* GRIVMapManager::GetLevelMap(int levelMap, const Template& stageTemplate) {
  const auto positions = GRIVDataManager::GetDataAllMap().lsInfoMap;
  // Stored map numbers count from 0, record files from 1. A campaign index the list does not cover (a profile
  // that never opened the map selection) plays the map of that index.
  const bool listed = levelMap >= 0 && levelMap < static_cast<int>(positions.size());
  if (!listed) Log::Info() << "campaign position " << levelMap << " is not in the profile's map list";
  // The list maps a campaign position to a map: if position 4 stores LevelMap 9, record 10 is
  // loaded; without an entry, position 4 loads record 5.
  const int number = (listed ? positions[static_cast<std::size_t>(levelMap)].LevelMap : levelMap) + 1;
  GameObject& copy = _CopyStage(stageTemplate);
  auto* loaders = GRIVLoadResourcesManager::Instance(engine()).ResourcesClassic();
  if (!loaders || !loaders->ReUpdateResources(std::to_string(number), copy, _forterssEnemy))
    return _Fail(copy);
  return &copy;
}

GameObject* GRIVMapManager::GetNiceMap(int levelMap, const Template& stageTemplate) {
  GameObject& copy = _CopyStage(stageTemplate);
  auto* loaders = GRIVLoadResourcesManager::Instance(engine()).ResourcesNice();
  // The picture map index goes into the file name unchanged, without the +1 of campaign maps. The
  // empty template fills a parameter that this loader ignores.
  if (!loaders || !loaders->ReUpdateResources(std::to_string(levelMap), copy, Template{})) return _Fail(copy);
  return &copy;
}

GameObject* GRIVMapManager::GetMapConstruction(const Template& stageTemplate, std::string_view name) {
  GameObject& copy = _CopyStage(stageTemplate);
  GameObject* stage = GRIVCreateAndLoadMaps::Instance(engine()).LoadResourceContruction(copy, name);
  // The returned stage is used rather than the copy; the copy is destroyed only when the result is
  // nullptr.
  return stage ? stage : _Fail(copy);
}

void GRIVMapManager::ReUpdateCellObjects(Tilemap& layer) {
  const auto& tiles = layer.tileSet();
  const CellBounds bounds = layer.bounds();
  for (int y = bounds.yMax; y >= bounds.yMin; --y) {
    for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
      const std::uint32_t value = layer.GetTileValue({x, y});
      if (value == Tilemap::kNoTile || !tiles) continue;
      TileKind* kind = tiles->Get(value);
      if (!kind) continue;
      if (!kind->cellObject) {
        // Kinds are shared by every layer: the first layer that meets one gives it its cell object.
        const auto it = dicTilevsObject.find(static_cast<TILE_DATA>(value));
        if (it != dicTilevsObject.end()) kind->cellObject = it->second;
      }
      // The value stays the same; the cell is set again because its kind may have gained a cell
      // object only after the tile was first written.
      if (kind->cellObject) layer.SetTile({x, y}, value);
    }
  }
  layer.Refresh();
}

void GRIVMapManager::BuildWallEagle(bool show) {
  // With no stage, or a stage without a shovel component, the call has no effect.
  auto* shovel = _stage ? _stage->GetComponent<GRIVItemShovel>() : nullptr;
  if (!shovel) return;
  if (show) {
    shovel->SwitchBrickToSteel();
  } else {
    shovel->SwitchSteelToBrick();
  }
}

void GRIVMapManager::HandlingEnemyAroundWall() {
  auto* shovel = _stage ? _stage->GetComponent<GRIVItemShovel>() : nullptr;
  if (!shovel) return;
  const std::vector<Vec2> positions = shovel->GetLPosSteel();
  for (const auto& [tank, wall] :
       GRIVSupportTank::GetTransformEnemyAround(engine(), positions, kWallCellBox)) {
    // The second value is an index into the positions passed in, and is checked before it is used
    // as one.
    if (!tank || wall < 0 || wall >= static_cast<int>(positions.size())) continue;
    const Vec2 cell = positions[static_cast<std::size_t>(wall)];
    // The same index is the key of the push table, which holds 0 to 7. at() throws beyond that, so
    // GetLPosSteel must keep to these eight places and their order.
    const Vec2 push = _dicLPosEnemy.at(wall);
    Vec3 at = tank->transform().position();
    // Positions 0 to 3 change only y, the others only x, so the tank keeps its place along the
    // other axis. For a cell at y = -3 the tank goes to -2.45; for position 4 at x = -0.5 it goes
    // to -1.05.
    if (wall <= 3) {
      at.y = cell.y + push.y;
    } else {
      at.x = cell.x + push.x;
    }
    tank->transform().SetPosition({at.x, at.y, 0});
  }
}

void GRIVMapManager::_BackToMenu() {
  SceneManager& scenes = engine().scenes();
  scenes.LoadScene(GRIVFlashScene::SceneMenuOrStartup(scenes));
}

}  // namespace orv
