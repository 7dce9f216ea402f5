#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVContructionProperties.h"
#include "battlefield/TILE_DATA.h"
#include "platform/core/Vector.h"
#include "platform/tilemap/Cell.h"

namespace orv {

class Tilemap;

// The cell-string codec of map records, shared by the authoring writer, the battlefield loaders and the
// editor: one character per cell of a layer, walked from the top row (largest y) down and, within a row, from
// the left (smallest x); the decimal digit of the cell's tile id for ids 0 to 9, 'f' for an empty cell or any
// other value.
class GRIVMapCodec {
 public:
  // The two resolutions: bricks are a quarter of a coarse cell.
  static constexpr CellBounds kCoarseBounds{-13, -12, 12, 13};
  static constexpr CellBounds kBrickBounds{-26, -24, 25, 27};
  static constexpr char kEmptyCell = 'f';

  // Layer names as the battlefield's layers are named, and the fortress keys of campaign records.
  static constexpr std::string_view kLayerSnow = "Snow";
  static constexpr std::string_view kLayerBrick = "Brick";
  static constexpr std::string_view kLayerBrickEagle = "Brick + Eagle";
  static constexpr std::string_view kLayerWater = "Water";
  static constexpr std::string_view kLayerSteel = "Steel";
  static constexpr std::string_view kLayerForest = "Forest";
  static constexpr std::string_view kForterssOne = "ForterssOne";
  static constexpr std::string_view kForterssTwo = "ForterssTwo";

  // Record file names: "Map_{0}.{1}" campaign, "MapNice_{0}.{1}" picture maps, "Map_{0}_{1}.{2}" own maps.
  static constexpr std::string_view kFormatClassic = "Map_{0}.{1}";
  static constexpr std::string_view kFormatNice = "MapNice_{0}.{1}";
  static constexpr std::string_view kFormatConstruction = "Map_{0}_{1}.{2}";
  static constexpr std::string_view kExtension = "json";

  // Layer name -> record field number (0 Snow, 1 Brick, 2 BrickEagle, 3 Water, 4 Steel, 5 Forest); the
  // fortress keys map to -111 and -222, which name no layer field.
  static const std::map<std::string, int, std::less<>>& dicNamevsInt();
  // Tile id -> the digit that stands for it.
  static const std::map<TILE_DATA, int>& dicTilevsUint();

  // The fixed bounds of a layer by its name: brick bounds for "Brick" and "Brick + Eagle", else coarse
  // bounds.
  static CellBounds BoundsOfLayer(std::string_view layerName);

  // Encodes the cells in `bounds`; tileAt(x, y) gives a cell's raw tile value, or nullopt for an empty cell.
  // A layer without any tile in its bounds is "".
  template <class TileAt>
  static std::string EncodeCells(const CellBounds& bounds, TileAt&& tileAt) {
    std::string data;
    data.reserve(static_cast<std::size_t>(bounds.width()) * bounds.height());
    bool anyTile = false;
    for (int y = bounds.yMax; y >= bounds.yMin; --y) {
      for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
        const std::optional<int> value = tileAt(x, y);
        anyTile = anyTile || value.has_value();
        data += value ? CharOfTile(*value) : kEmptyCell;
      }
    }
    return anyTile ? data : std::string();
  }

  // Walks `bounds` in the same order with one character per cell and calls setTile(x, y, id) for each digit.
  // Other characters leave their cell alone; characters beyond the cell count are ignored, and a shorter
  // string leaves the remaining cells alone. Never reads past the string.
  template <class SetTile>
  static void DecodeCells(const CellBounds& bounds, std::string_view data, SetTile&& setTile) {
    std::size_t index = 0;
    for (int y = bounds.yMax; y >= bounds.yMin && index < data.size(); --y) {
      for (int x = bounds.xMin; x <= bounds.xMax && index < data.size(); ++x, ++index) {
        const char c = data[index];
        if (c >= '0' && c <= '9') setTile(x, y, static_cast<TILE_DATA>(c - '0'));
      }
    }
  }

  static char CharOfTile(int rawValue);

  // A layer's cell string over the bounds it has ("" when it holds no tile), and the reverse: the digits of
  // `data` set over the layer's bounds, the other cells kept, then the layer refreshed once.
  static std::string ReadTileData(const Tilemap& layer);
  static void LoadTiles(Tilemap& layer, std::string_view data);

  // Record fields by layer name; unknown names store nothing and read "".
  static void _SaveProperties(GRIVContructionProperties& record, std::string data,
                              std::string_view layerName);
  static std::string _LoadProperties(const GRIVContructionProperties& record, std::string_view layerName);
  // A fortress position by key: "ForterssOne", "ForterssTwo", else (0, 0).
  static Vec2 _LoadPositionProperties(const GRIVClassicProperties& record, std::string_view key);

  // Fills "{0}", "{1}", ... of a record file name format with the arguments.
  static std::string _FormatNameFile(std::string_view format, std::initializer_list<std::string_view> args);
  // "Map_7.json", "MapNice_3.json".
  static std::string ClassicFileName(int number);
  static std::string NiceFileName(int number);
};

}  // namespace orv
