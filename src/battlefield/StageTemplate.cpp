/*
 * Builds the battlefield as a template: a function that fills an empty stage object whenever it is
 * run. Make lists the record layers as plans, and AddLayer turns each plan into a child object
 * with a tile grid, a renderer and, where asked, a collider. The floor, wall and headquarters
 * follow. The layers share one tile set, so a change to a tile kind shows wherever that set is
 * used. The order of creation matters, because StageLayers walks the children in order and stops
 * at the first one without a tile grid.
 */
#include "battlefield/StageTemplate.h"

#include <string>

#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/CellObjects.h"
#include "battlefield/GRIVEagle.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/TILE_DATA.h"
#include "battlefield/TileKindAnimation.h"
#include "match/GRIVItemShovel.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/TileSet.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider.h"

namespace orv {

namespace {

using P = BattlefieldPlacement;

// The cell object is optional; when left out, the kind keeps a default, empty Template.
std::shared_ptr<TileKind> Kind(std::string sprite, TileColliderKind collider, Template cellObject = {}) {
  auto kind = std::make_shared<TileKind>();
  kind->sprite = std::move(sprite);
  kind->collider = collider;
  kind->cellObject = std::move(cellObject);
  return kind;
}

// What differs from one layer to the next. The name also selects the layer's bounds and, in Make,
// its extra wiring, so it must match the codec's constant exactly.
struct LayerPlan {
  std::string_view name;
  float cell;
  int order;
  int physicsLayer;  // -1: no collider
};

Tilemap& AddLayer(GameObject& stage, const std::shared_ptr<TileSet>& tiles, const LayerPlan& plan) {
  GameObject& object = stage.engine().CreateObject(std::string(plan.name), &stage);
  auto& layer = object.AddComponent<Tilemap>();
  layer.SetTileSet(tiles);
  layer.SetCellSize({plan.cell, plan.cell});
  const auto bounds = GRIVMapCodec::BoundsOfLayer(plan.name);
  layer.SetBounds({bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax});
  object.AddComponent<TilemapRenderer>().sortingOrder = plan.order;
  // Layers with -1 get neither a physics layer nor a collider, whatever collider kind their tiles
  // name.
  if (plan.physicsLayer >= 0) {
    object.SetLayer(plan.physicsLayer);
    object.AddComponent<TilemapCollider>();
  }
  return layer;
}

// The field's floor under every coarse cell, and the outer wall: a ring of coarse cells just outside.
void AddFloorAndWall(GameObject& stage, const std::shared_ptr<TileSet>& tiles) {
  Tilemap& floor = AddLayer(stage, tiles, {"Background", P::kCoarseCell, BattleSorting::kField, -1});
  const auto coarse = GRIVMapCodec::kCoarseBounds;
  for (int y = coarse.yMin; y <= coarse.yMax; ++y) {
    for (int x = coarse.xMin; x <= coarse.xMax; ++x)
      floor.SetTile({x, y}, static_cast<std::uint32_t>(TILE_DATA::BACKGROUND));
  }
  Tilemap& wall =
      AddLayer(stage, tiles, {"Wall", P::kCoarseCell, BattleSorting::kWall, GRIVPhysicsLayers::kWall});
  wall.gameObject().SetTag("Wall");
  // Replaces the bounds AddLayer has just set, because the ring lies one cell outside the coarse
  // bounds on every side. This comes before the tiles are written.
  wall.SetBounds({coarse.xMin - 1, coarse.yMin - 1, coarse.xMax + 1, coarse.yMax + 1});
  const auto value = static_cast<std::uint32_t>(TILE_DATA::WALL);
  // The two rows include the corners, so the columns below leave them out. For bounds 0 to 3 both
  // ways, the rows take x from -1 to 4, 12 cells, and the columns 8 more, 20 in all.
  for (int x = coarse.xMin - 1; x <= coarse.xMax + 1; ++x) {
    wall.SetTile({x, coarse.yMin - 1}, value);
    wall.SetTile({x, coarse.yMax + 1}, value);
  }
  for (int y = coarse.yMin; y <= coarse.yMax; ++y) {
    wall.SetTile({coarse.xMin - 1, y}, value);
    wall.SetTile({coarse.xMax + 1, y}, value);
  }
}

void AddHeadquarters(GameObject& stage, const StageTemplate::Looks& looks) {
  GameObject& eagle = stage.engine().CreateObject("Eagle", &stage);
  eagle.SetTag("Eagle");
  eagle.SetLayer(GRIVPhysicsLayers::kEalge);
  // The headquarters constant is in world space while the eagle is a child of the stage, so the
  // stage's own origin is taken off. With an origin of (-3, -2), a headquarters at (1, -1) gets
  // the local position (4, 1).
  eagle.transform().SetLocalPosition(
      {P::kHeadquarters.x - P::kGridOrigin.x, P::kHeadquarters.y - P::kGridOrigin.y, 0});
  eagle.AddComponent<BoxCollider2D>().SetSize({P::kBlock, P::kBlock});
  auto& picture = eagle.AddComponent<SpriteRenderer>(looks.eagleLife, BattleSorting::kEagle);
  auto& state = eagle.AddComponent<GRIVEagle>();
  state._image_Eagle_Life = looks.eagleLife;
  state._image_Eagle_Die = looks.eagleDie;
  state._sprite = picture;
}

}  // namespace

std::shared_ptr<TileSet> StageTemplate::MakeTileSet() {
  auto tiles = std::make_shared<TileSet>();
  // The enum's number is the key in the set, and 0 is a real tile, snow, not an empty cell.
  const auto set = [&](TILE_DATA id, std::shared_ptr<TileKind> kind) {
    tiles->Set(static_cast<std::uint32_t>(id), std::move(kind));
  };
  set(TILE_DATA::SNOW, Kind("tile_snow", TileColliderKind::None, CellObjects::Snow()));
  set(TILE_DATA::FOREST, Kind("tile_forest", TileColliderKind::None));
  set(TILE_DATA::STEEL, Kind("tile_steel", TileColliderKind::Box));
  set(TILE_DATA::WATER, Kind("tile_water_0", TileColliderKind::Box));
  set(TILE_DATA::BRICK_01, Kind("tile_brick_01", TileColliderKind::Box));
  set(TILE_DATA::BRICK_02, Kind("tile_brick_02", TileColliderKind::Box));
  set(TILE_DATA::BRICK_03, Kind("tile_brick_03", TileColliderKind::Box));
  set(TILE_DATA::BRICK_04, Kind("tile_brick_04", TileColliderKind::Box));
  set(TILE_DATA::BACKGROUND, Kind("tile_background", TileColliderKind::None));
  set(TILE_DATA::WALL, Kind("tile_wall", TileColliderKind::Box));
  return tiles;
}

Template StageTemplate::Make(std::shared_ptr<TileSet> tiles, Looks looks) {
  // Tiles and looks are captured by value, so the template still works after Make has returned and
  // can be run more than once. Each stage it builds uses the same tile set.
  return {
      "Stage", [tiles, looks](GameObject& stage) {
        stage.transform().SetPosition({P::kGridOrigin.x, P::kGridOrigin.y, 0});
        stage.AddComponent<Grid>().SetCellSize({P::kCoarseCell, P::kCoarseCell});
        const LayerPlan layers[] = {
            {GRIVMapCodec::kLayerSnow, P::kCoarseCell, BattleSorting::kSnow, -1},
            {GRIVMapCodec::kLayerBrick, P::kBrickCell, BattleSorting::kBrick, GRIVPhysicsLayers::kBrick},
            {GRIVMapCodec::kLayerBrickEagle, P::kBrickCell, BattleSorting::kBrick, GRIVPhysicsLayers::kBrick},
            {GRIVMapCodec::kLayerWater, P::kCoarseCell, BattleSorting::kWater, GRIVPhysicsLayers::kRiver},
            {GRIVMapCodec::kLayerSteel, P::kCoarseCell, BattleSorting::kSteel, GRIVPhysicsLayers::kSteel},
            {GRIVMapCodec::kLayerForest, P::kCoarseCell, BattleSorting::kForest, -1},
        };
        // Added before the loop so that the two layers it refers to can be handed over as they are
        // created.
        auto& shovel = stage.AddComponent<GRIVItemShovel>();
        for (const LayerPlan& plan : layers) {
          Tilemap& layer = AddLayer(stage, tiles, plan);
          if (plan.name == GRIVMapCodec::kLayerBrickEagle) shovel._tileMapBrickEagle = layer;
          if (plan.name == GRIVMapCodec::kLayerSteel) shovel._tileMapSteel = layer;
          // Everything below in this loop is for the water layer, and only when there are frames
          // to show. Wiring for another layer has to go above this line.
          if (plan.name != GRIVMapCodec::kLayerWater || looks.waterFrames.empty()) continue;
          auto& shimmer = layer.gameObject().AddComponent<TileKindAnimation>();
          // The animation changes the water kind in the shared set, not single cells, so all water
          // drawn from that set changes together.
          shimmer.tiles = tiles;
          shimmer.value = static_cast<std::uint32_t>(TILE_DATA::WATER);
          shimmer.frames = looks.waterFrames;
        }
        AddFloorAndWall(stage, tiles);
        // Must stay after every tile layer: the eagle has no Tilemap, so StageLayers ends here.
        AddHeadquarters(stage, looks);
      }};
}

}  // namespace orv
