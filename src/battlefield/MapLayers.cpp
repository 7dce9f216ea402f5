/*
 * Converts the six layer strings of a map record into grids of tile ids and back. Each Layer value
 * selects a record field, a name and a grid size, fine for the two brick layers and coarse for the
 * rest. Decode fills the grids through Set and EncodeInto reads them through At, with GRIVMapCodec
 * handling the text form.
 */
#include "battlefield/MapLayers.h"

#include <optional>

namespace orv {
namespace {

// Cells are stored row by row from the lowest y. With xMin and yMin of -2 and a width of 5, cell
// (0, 1) is 3 * 5 + 2 = 17. The cell must already be known to lie inside the bounds.
std::size_t IndexIn(const CellBounds& bounds, int x, int y) {
  return static_cast<std::size_t>((y - bounds.yMin) * bounds.width() + (x - bounds.xMin));
}

bool Inside(const CellBounds& bounds, int x, int y) {
  return bounds.Contains({x, y});
}

// The record field of each layer, in the order of MapLayers::Layer.
using Field = std::string GRIVContructionProperties::*;
// Indexed by Layer, so a change of order here or in the enum would read and write the wrong field.
constexpr std::array<Field, MapLayers::kLayerCount> kFields = {
    &GRIVContructionProperties::Snow,  &GRIVContructionProperties::Forest,
    &GRIVContructionProperties::Steel, &GRIVContructionProperties::Water,
    &GRIVContructionProperties::Brick, &GRIVContructionProperties::BrickEagle};

}  // namespace

std::string_view MapLayers::NameOf(Layer layer) {
  static constexpr std::array<std::string_view, kLayerCount> kNames = {
      GRIVMapCodec::kLayerSnow,  GRIVMapCodec::kLayerForest, GRIVMapCodec::kLayerSteel,
      GRIVMapCodec::kLayerWater, GRIVMapCodec::kLayerBrick,  GRIVMapCodec::kLayerBrickEagle};
  return kNames[layer];
}

bool MapLayers::Allows(Layer layer, int id) {
  switch (layer) {
    case Snow:
      return id == static_cast<int>(TILE_DATA::SNOW);
    case Forest:
      return id == static_cast<int>(TILE_DATA::FOREST);
    case Steel:
      return id == static_cast<int>(TILE_DATA::STEEL);
    case Water:
      return id == static_cast<int>(TILE_DATA::WATER);
    case Brick:
    case BrickEagle:
      // The range is inclusive, so an id added between the first and last brick would be allowed
      // as well.
      return id >= static_cast<int>(TILE_DATA::BRICK_01) && id <= static_cast<int>(TILE_DATA::BRICK_04);
  }
  return false;
}

const CellBounds& MapLayers::BoundsOf(Layer layer) {
  return IsBrickLayer(layer) ? GRIVMapCodec::kBrickBounds : GRIVMapCodec::kCoarseBounds;
}

const std::string& MapLayers::DataOf(const GRIVContructionProperties& record, Layer layer) {
  return record.*kFields[layer];
}

MapLayers MapLayers::Decode(const GRIVContructionProperties& record) {
  MapLayers layers;
  for (int i = 0; i < kLayerCount; ++i) {
    const auto layer = static_cast<Layer>(i);
    const CellBounds& bounds = BoundsOf(layer);
    // The grid gets its full size first, so cells the codec does not report stay kEmpty.
    layers.cells_[i].assign(static_cast<std::size_t>(CellCount(layer)), kEmpty);
    GRIVMapCodec::DecodeCells(bounds, DataOf(record, layer), [&](int x, int y, TILE_DATA id) {
      layers.Set(layer, x, y, static_cast<int>(id));
    });
  }
  return layers;
}

void MapLayers::EncodeInto(GRIVContructionProperties& record) const {
  for (int i = 0; i < kLayerCount; ++i) {
    const auto layer = static_cast<Layer>(i);
    record.*kFields[layer] =
        GRIVMapCodec::EncodeCells(BoundsOf(layer), [&](int x, int y) -> std::optional<int> {
          const int id = At(layer, x, y);
          return id == kEmpty ? std::nullopt : std::optional<int>(id);
        });
  }
}

int MapLayers::At(Layer layer, int x, int y) const {
  const CellBounds& bounds = BoundsOf(layer);
  // The grids of a new MapLayers have no storage yet; they read as empty until Set allocates them.
  if (!Inside(bounds, x, y) || cells_[layer].empty()) return kEmpty;
  return cells_[layer][IndexIn(bounds, x, y)];
}

void MapLayers::Set(Layer layer, int x, int y, int id) {
  const CellBounds& bounds = BoundsOf(layer);
  // Writes outside the layer are dropped silently. The id is kept in eight bits, so it has to fit
  // that range.
  if (!Inside(bounds, x, y)) return;
  if (cells_[layer].empty()) cells_[layer].assign(static_cast<std::size_t>(CellCount(layer)), kEmpty);
  cells_[layer][IndexIn(bounds, x, y)] = static_cast<std::int8_t>(id);
}

bool MapLayers::HasBrick(int x, int y) const {
  for (Layer layer : {Brick, BrickEagle}) {
    // A coarse cell covers two brick cells each way, below zero too: x = -3 covers brick columns
    // -6 and -5.
    for (int by = 2 * y; by <= 2 * y + 1; ++by) {
      for (int bx = 2 * x; bx <= 2 * x + 1; ++bx) {
        if (At(layer, bx, by) != kEmpty) return true;
      }
    }
  }
  return false;
}

bool MapLayers::HasAnything(int x, int y) const {
  for (Layer layer : {Snow, Forest, Steel, Water}) {
    if (At(layer, x, y) != kEmpty) return true;
  }
  return HasBrick(x, y);
}

}  // namespace orv
