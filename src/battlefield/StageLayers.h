#pragma once

#include <string_view>
#include <vector>

namespace orv {

class GameObject;
class GRIVContructionProperties;
class Tilemap;

// The layers of a stage: its children in order, up to the first child without a tile grid.
std::vector<Tilemap*> StageLayers(const GameObject& stage);
// The layer of that name among them, or nullptr.
Tilemap* StageLayer(const GameObject& stage, std::string_view name);
// Writes a layer's cell string into it (one character per cell of its bounds, from the top row down and left
// to right; a digit sets that tile, anything else leaves the cell), then rebuilds the layer once.
void LoadLayerCells(Tilemap& layer, std::string_view data);
// Writes a map record into the stage: each layer gets the record's string for its name; a layer whose name
// the record has no field for, or whose string is empty, is left as it is.
void ApplyRecordToStage(const GRIVContructionProperties& record, GameObject& stage);

}  // namespace orv
