/*
 * Finds the tile layers among a stage's children and fills them from map strings. StageLayer and
 * ApplyRecordToStage both search through StageLayers, so what it leaves out is out of their reach
 * too.
 */
#include "battlefield/StageLayers.h"

#include "battlefield/GRIVMapCodec.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv {

std::vector<Tilemap*> StageLayers(const GameObject& stage) {
  std::vector<Tilemap*> layers;
  for (GameObject* child : stage.children()) {
    auto* layer = child->GetComponent<Tilemap>();
    // Stops rather than skips: a tile layer placed after a child without a Tilemap is not found.
    // The stage template therefore creates the headquarters last.
    if (!layer) break;
    layers.push_back(layer);
  }
  return layers;
}

// If two layers share a name, the first in child order is returned.
Tilemap* StageLayer(const GameObject& stage, std::string_view name) {
  for (Tilemap* layer : StageLayers(stage)) {
    if (layer->gameObject().name() == name) return layer;
  }
  return nullptr;
}

void LoadLayerCells(Tilemap& layer, std::string_view data) {
  const CellBounds& b = layer.bounds();
  GRIVMapCodec::DecodeCells({b.xMin, b.yMin, b.xMax, b.yMax}, data, [&](int x, int y, TILE_DATA id) {
    layer.SetTile({x, y}, static_cast<std::uint32_t>(id));
  });
  layer.Refresh();
}

}  // namespace orv

namespace orv {

void ApplyRecordToStage(const GRIVContructionProperties& record, GameObject& stage) {
  for (Tilemap* layer : StageLayers(stage)) {
    const std::string data = GRIVMapCodec::_LoadProperties(record, layer->gameObject().name());
    if (!data.empty()) LoadLayerCells(*layer, data);
  }
}

}  // namespace orv
