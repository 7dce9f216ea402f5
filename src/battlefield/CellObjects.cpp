/*
 * Each function returns a template: a name and a builder that equips a new cell object. The
 * builder first has Trigger set the tag, layer and square box, then adds the components of its
 * kind of cell. Brick boxes are 0.15 wide and the others 0.3, so four brick pieces cover one
 * coarse cell.
 */
#include "battlefield/CellObjects.h"

#include <string>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVBrick.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "battlefield/GRIVSnow.h"
#include "battlefield/GRIVSteel.h"
#include "battlefield/GRIVTriggerBrick.h"
#include "battlefield/GRIVTriggerSteel.h"
#include "battlefield/GRIVWater.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace orv {

namespace {

void Trigger(GameObject& cell, std::string tag, int layer, float size) {
  cell.SetTag(std::move(tag));
  cell.SetLayer(layer);
  auto& box = cell.AddComponent<BoxCollider2D>();
  box.SetSize({size, size});
  // A trigger reports contact without blocking; stopping tanks is left to the tile grid.
  box.SetTrigger(true);
}

}  // namespace

Template CellObjects::Brick() {
  return {"BrickPiece", [](GameObject& cell) {
            Trigger(cell, "Brick", GRIVPhysicsLayers::kBrick, BattlefieldPlacement::kBrickCell);
            cell.AddComponent<GRIVBrick>();
            cell.AddComponent<GRIVTriggerBrick>();
          }};
}

Template CellObjects::Steel() {
  return {"SteelCell", [](GameObject& cell) {
            Trigger(cell, "Steel", GRIVPhysicsLayers::kSteel, BattlefieldPlacement::kCoarseCell);
            cell.AddComponent<GRIVSteel>();
            cell.AddComponent<GRIVTriggerSteel>();
          }};
}

Template CellObjects::Water() {
  return {"WaterCell", [](GameObject& cell) {
            // Water has no tag of its own and is told apart by its layer; snow does the reverse,
            // with a tag on layer 0.
            Trigger(cell, "Untagged", GRIVPhysicsLayers::kRiver, BattlefieldPlacement::kCoarseCell);
            cell.AddComponent<GRIVWater>();
          }};
}

Template CellObjects::Snow() {
  return {"SnowCell", [](GameObject& cell) {
            Trigger(cell, "Snow", 0, BattlefieldPlacement::kCoarseCell);
            cell.AddComponent<GRIVSnow>();
          }};
}

}  // namespace orv
