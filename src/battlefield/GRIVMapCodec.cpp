/*
 * Translates between tilemap layers, the cell strings of map records and the record fields that
 * store them. Saving goes from ReadTileData to _SaveProperties, loading from _LoadProperties to
 * LoadTiles. Layer names are the link: one lookup table turns a name into a field number, and
 * FieldOf turns that number into the record's member. The same table carries the fortress keys,
 * which lead to positions instead of cell strings.
 */
#include "battlefield/GRIVMapCodec.h"

#include <limits>

#include "platform/tilemap/Tilemap.h"

namespace orv {

namespace {
// These numbers tie the name table to the switch in FieldOf and to _LoadPositionProperties, so a
// new layer needs a constant, a table entry and a case.
constexpr int kFieldSnow = 0;
constexpr int kFieldBrick = 1;
constexpr int kFieldBrickEagle = 2;
constexpr int kFieldWater = 3;
constexpr int kFieldSteel = 4;
constexpr int kFieldForest = 5;
constexpr int kFieldForterssOne = -111;
constexpr int kFieldForterssTwo = -222;

// The record field that a layer name selects, or nullptr; for const and non-const records alike.
template <class Record>
auto FieldOf(Record& record, std::string_view layerName) -> decltype(&record.Snow) {
  // The fortress keys are found here too, but their negative numbers reach the default case and
  // give nullptr, as an unknown name does.
  const auto& names = GRIVMapCodec::dicNamevsInt();
  const auto it = names.find(layerName);
  if (it == names.end()) return nullptr;
  switch (it->second) {
    case kFieldSnow:
      return &record.Snow;
    case kFieldBrick:
      return &record.Brick;
    case kFieldBrickEagle:
      return &record.BrickEagle;
    case kFieldWater:
      return &record.Water;
    case kFieldSteel:
      return &record.Steel;
    case kFieldForest:
      return &record.Forest;
    default:
      return nullptr;
  }
}
}  // namespace

const std::map<std::string, int, std::less<>>& GRIVMapCodec::dicNamevsInt() {
  static const std::map<std::string, int, std::less<>> lookup{
      {std::string(kLayerSnow), kFieldSnow},
      {std::string(kLayerBrick), kFieldBrick},
      {std::string(kLayerBrickEagle), kFieldBrickEagle},
      {std::string(kLayerWater), kFieldWater},
      {std::string(kLayerSteel), kFieldSteel},
      {std::string(kLayerForest), kFieldForest},
      {std::string(kForterssOne), kFieldForterssOne},
      {std::string(kForterssTwo), kFieldForterssTwo},
  };
  return lookup;
}

const std::map<TILE_DATA, int>& GRIVMapCodec::dicTilevsUint() {
  static const std::map<TILE_DATA, int> lookup = [] {
    std::map<TILE_DATA, int> m;
    // The loop includes WALL, so the table has an entry for each id that CharOfTile lets through.
    for (int id = 0; id <= static_cast<int>(TILE_DATA::WALL); ++id) m[static_cast<TILE_DATA>(id)] = id;
    return m;
  }();
  return lookup;
}

// Both sizes cover the same area: coarse layers have 26 x 26 = 676 cells, brick layers 52 x 52 =
// 2704, and a full cell string has one character for each.
CellBounds GRIVMapCodec::BoundsOfLayer(std::string_view layerName) {
  return layerName == kLayerBrick || layerName == kLayerBrickEagle ? kBrickBounds : kCoarseBounds;
}

char GRIVMapCodec::CharOfTile(int rawValue) {
  // The range check comes first because at() throws for a missing key. A raw value of 3 becomes
  // '3', while -1 becomes 'f'.
  if (rawValue < 0 || rawValue > static_cast<int>(TILE_DATA::WALL)) return kEmptyCell;
  return static_cast<char>('0' + dicTilevsUint().at(static_cast<TILE_DATA>(rawValue)));
}

std::string GRIVMapCodec::ReadTileData(const Tilemap& layer) {
  if (layer.usedTileCount() == 0) return {};
  return EncodeCells(layer.bounds(), [&](int x, int y) -> std::optional<int> {
    const std::uint32_t value = layer.GetTileValue({x, y});
    // Tested before the conversion to int, so that an empty cell is reported as nullopt and does
    // not count as a tile in EncodeCells.
    if (value == Tilemap::kNoTile) return std::nullopt;
    // Values beyond the int range are no tile id either; they keep a non-digit.
    return value <= static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                                : -1;
  });
}

void GRIVMapCodec::LoadTiles(Tilemap& layer, std::string_view data) {
  const CellBounds bounds = layer.bounds();
  // The layer's own bounds decide which cell a character belongs to, so they must match the bounds
  // the string was written with; otherwise the rows shift.
  DecodeCells(bounds, data, [&](int x, int y, TILE_DATA id) {
    layer.SetTile({x, y}, static_cast<std::uint32_t>(id));
  });
  layer.Refresh();
}

void GRIVMapCodec::_SaveProperties(GRIVContructionProperties& record, std::string data,
                                   std::string_view layerName) {
  // The string is moved only when the name selects a field; otherwise it is dropped without a
  // message.
  if (std::string* field = FieldOf(record, layerName)) *field = std::move(data);
}

std::string GRIVMapCodec::_LoadProperties(const GRIVContructionProperties& record,
                                          std::string_view layerName) {
  const std::string* field = FieldOf(record, layerName);
  return field ? *field : std::string();
}

Vec2 GRIVMapCodec::_LoadPositionProperties(const GRIVClassicProperties& record, std::string_view key) {
  const auto& names = dicNamevsInt();
  const auto it = names.find(key);
  if (it == names.end()) return {};
  if (it->second == kFieldForterssOne) return record.PositionEnemyOne;
  if (it->second == kFieldForterssTwo) return record.PositionEnemyTwo;
  return {};
}

std::string GRIVMapCodec::_FormatNameFile(std::string_view format,
                                          std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
    // A placeholder is exactly one digit between braces, with an argument for it; anything else is
    // copied literally, so "{5}" with two arguments stays "{5}".
    if (close != std::string_view::npos && close == i + 2 && format[i + 1] >= '0' && format[i + 1] <= '9' &&
        static_cast<std::size_t>(format[i + 1] - '0') < args.size()) {
      out += *(args.begin() + (format[i + 1] - '0'));
      // Jumps to the closing brace, and the loop's increment then steps past it. In "Map_{0}.{1}"
      // the first placeholder opens at 4 and closes at 6, so copying resumes with the dot at 7.
      i = close;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string GRIVMapCodec::ClassicFileName(int number) {
  // The views in the argument list point into a temporary string, which lives until this call has
  // returned its own copy.
  return _FormatNameFile(kFormatClassic, {std::to_string(number), kExtension});
}

std::string GRIVMapCodec::NiceFileName(int number) {
  return _FormatNameFile(kFormatNice, {std::to_string(number), kExtension});
}

}  // namespace orv
