#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battlefield/GRIVContructionProperties.h"
#include "battlefield/GRIVMapCodec.h"
#include "platform/tilemap/Cell.h"

namespace orv {

// The six layers of a map record decoded into grids of tile ids, for checking and drawing maps.
class MapLayers {
 public:
  // In the order of the record's fields.
  enum Layer { Snow, Forest, Steel, Water, Brick, BrickEagle };
  static constexpr int kLayerCount = 6;
  static constexpr int kEmpty = -1;

  // The layer names as the battlefield names them ("Brick + Eagle" for the headquarters wall).
  static std::string_view NameOf(Layer layer);
  static bool IsBrickLayer(Layer layer) { return layer == Brick || layer == BrickEagle; }
  // Whether a layer may hold a tile id: each terrain layer its own, the brick layers the four brick looks.
  static bool Allows(Layer layer, int id);
  static const CellBounds& BoundsOf(Layer layer);
  // The record field of a layer.
  static const std::string& DataOf(const GRIVContructionProperties& record, Layer layer);

  static MapLayers Decode(const GRIVContructionProperties& record);
  // Writes the six layer strings of the record.
  void EncodeInto(GRIVContructionProperties& record) const;
  // Cells per layer.
  static int CellCount(Layer layer) { return BoundsOf(layer).width() * BoundsOf(layer).height(); }

  // The tile id of a cell (brick cells for the two brick layers, coarse cells for the others), kEmpty for an
  // empty cell or one outside the layer.
  int At(Layer layer, int x, int y) const;
  void Set(Layer layer, int x, int y, int id);

  // True when any of the four brick cells of coarse cell (x, y) holds a brick of either brick layer.
  bool HasBrick(int x, int y) const;
  // True when coarse cell (x, y) holds anything in any layer.
  bool HasAnything(int x, int y) const;

 private:
  std::array<std::vector<std::int8_t>, kLayerCount> cells_;
};

}  // namespace orv
