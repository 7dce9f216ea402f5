/*
 * Checks the text of a map record against the rules of the battlefield and returns the faults
 * found. Validate parses the text, decodes its layers into MapLayers and runs the checks in turn,
 * all adding to one Faults collector, so a fault in one rule does not hide those in others. Only
 * text that is no JSON object ends the run early. CheckFortresses has to come before CheckReach,
 * because the blocks it returns are obstacles there.
 */
#include "battlefield/MapValidator.h"

#include <array>
#include <optional>
#include <sstream>

#include "battlefield/FieldGeometry.h"
#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/MapLayers.h"
#include "battlefield/TankReach.h"
#include "platform/codec/RecordJson.h"

namespace orv {
namespace {

using Layer = MapLayers::Layer;

// Campaign stages hold 35 maps; fortresses appear from stage 3 on.
constexpr int kMapsPerStage = 35;
constexpr int kFirstFortressStage = 3;

std::string CellText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Both limits are inclusive, as in the loops over a CellRect: "x 0..3" names four columns.
std::string RectText(const CellRect& r) {
  return "x " + std::to_string(r.xMin) + ".." + std::to_string(r.xMax) + ", y " + std::to_string(r.yMin) +
         ".." + std::to_string(r.yMax);
}

// Collects faults, one per rule and subject, with a count and the first cell where more cells are involved.
class Faults {
 public:
  void Add(std::string rule, std::string detail) { faults_.push_back({std::move(rule), std::move(detail)}); }
  // Moves the list out of the collector, so it belongs at the end of a run.
  std::vector<MapFault> Take() { return std::move(faults_); }

 private:
  std::vector<MapFault> faults_;
};

// Counts cells with a property and remembers the first one, for compact messages.
struct CellTally {
  int count = 0;
  int firstX = 0;
  int firstY = 0;
  void Add(int x, int y) {
    // The count is tested before it is raised, so only the first Add stores a position.
    if (count++ == 0) firstX = x, firstY = y;
  }
  // Meant for a count above 0, since an empty tally would still name (0, 0) as its first cell. The
  // plural is a plain "s": two cells from (3, 4) on give "2 brick cells, first at (3, 4)".
  std::string Text(std::string_view what) const {
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s") + ", first at " +
           CellText(firstX, firstY);
  }
};

// A cell's character is read as one decimal digit, so '3' is tested as id 3. Other characters are
// refused before the subtraction.
bool AllowedDigit(Layer layer, char c) {
  return c >= '0' && c <= '9' && MapLayers::Allows(layer, c - '0');
}

// Tests only that the keys are present, not what they hold. The fortress keys are required of
// campaign maps alone.
void CheckFields(const RecordJson& json, MapValidator::Kind kind, Faults& faults) {
  std::vector<std::string_view> keys = {"Snow", "Forest", "Steel", "Water", "Brick", "BrickEagle"};
  if (kind == MapValidator::Kind::Campaign) {
    keys.insert(keys.end(), {"IsForterss", "PositionEnemyOne", "PositionEnemyTwo"});
  }
  for (std::string_view key : keys) {
    if (!json.contains(key)) faults.Add("record", "no field \"" + std::string(key) + "\"");
  }
}

void CheckLayerStrings(const GRIVContructionProperties& record, Faults& faults) {
  for (int i = 0; i < MapLayers::kLayerCount; ++i) {
    const auto layer = static_cast<Layer>(i);
    const std::string& data = MapLayers::DataOf(record, layer);
    // An empty string is accepted as it stands; the length rule applies only to layers that have
    // text.
    if (data.empty()) continue;
    const std::string name(MapLayers::NameOf(layer));
    const int expected = MapLayers::CellCount(layer);
    if (static_cast<int>(data.size()) != expected) {
      faults.Add("layer", "\"" + name + "\" has " + std::to_string(data.size()) + " characters, not " +
                              std::to_string(expected));
    }
    // Runs even after a wrong length, so one layer can get a fault for its size and another for
    // its content.
    for (std::size_t at = 0; at < data.size(); ++at) {
      if (data[at] != GRIVMapCodec::kEmptyCell && !AllowedDigit(layer, data[at])) {
        faults.Add("layer", "\"" + name + "\" holds '" + std::string(1, data[at]) + "' at character " +
                                std::to_string(at + 1));
        // One bad character per layer is reported, with its position counted from 1.
        break;
      }
    }
  }
}

// The terrains of a coarse cell: snow, forest, steel, water, brick.
int TerrainCount(const MapLayers& layers, int x, int y) {
  // The two brick layers together count as one terrain, and a single brick cell is enough: snow
  // with one brick in the same coarse cell gives 2.
  int count = layers.HasBrick(x, y) ? 1 : 0;
  for (Layer layer : {Layer::Snow, Layer::Forest, Layer::Steel, Layer::Water}) {
    if (layers.At(layer, x, y) != MapLayers::kEmpty) ++count;
  }
  return count;
}

void CheckOverlaps(const MapLayers& layers, Faults& faults) {
  CellTally coarse;
  for (int y = FieldGeometry::kField.yMin; y <= FieldGeometry::kField.yMax; ++y) {
    for (int x = FieldGeometry::kField.xMin; x <= FieldGeometry::kField.xMax; ++x) {
      if (TerrainCount(layers, x, y) > 1) coarse.Add(x, y);
    }
  }
  if (coarse.count > 0) faults.Add("overlap", coarse.Text("coarse cell") + " with more than one terrain");
  // A cell filled in both brick layers escapes the count above, which takes them as one terrain,
  // so it is looked for here at brick size.
  CellTally bricks;
  const CellRect all = FieldGeometry::kField.Bricks();
  for (int y = all.yMin; y <= all.yMax; ++y) {
    for (int x = all.xMin; x <= all.xMax; ++x) {
      if (layers.At(Layer::Brick, x, y) != MapLayers::kEmpty &&
          layers.At(Layer::BrickEagle, x, y) != MapLayers::kEmpty) {
        bricks.Add(x, y);
      }
    }
  }
  if (bricks.count > 0) faults.Add("overlap", bricks.Text("brick cell") + " in both brick layers");
}

// The ring is the wall rectangle without the cells of the headquarters block. Every ring cell must
// be filled in the BrickEagle layer, and that layer must be empty everywhere else on the field.
void CheckHeadquarters(const MapLayers& layers, Faults& faults) {
  const CellRect wall = FieldGeometry::kHeadquartersWall.Bricks();
  const CellRect block = FieldGeometry::kHeadquarters.Bricks();
  CellTally missing, stray, blockBricks;
  const CellRect all = FieldGeometry::kField.Bricks();
  for (int y = all.yMin; y <= all.yMax; ++y) {
    for (int x = all.xMin; x <= all.xMax; ++x) {
      const bool ring = wall.Contains(x, y) && !block.Contains(x, y);
      const bool eagle = layers.At(Layer::BrickEagle, x, y) != MapLayers::kEmpty;
      if (ring && !eagle) missing.Add(x, y);
      if (!ring && eagle) stray.Add(x, y);
      // This covers the whole wall rectangle, so ordinary brick is reported on the block as well
      // as in the ring.
      if (wall.Contains(x, y) && layers.At(Layer::Brick, x, y) != MapLayers::kEmpty) blockBricks.Add(x, y);
    }
  }
  if (missing.count > 0) faults.Add("headquarters", "the ring lacks " + missing.Text("brick cell"));
  if (stray.count > 0)
    faults.Add("headquarters", "\"Brick + Eagle\" holds " + stray.Text("brick cell") + " off the ring");
  if (blockBricks.count > 0) {
    faults.Add("headquarters",
               "\"Brick\" holds " + blockBricks.Text("brick cell") + " in the ring or the block");
  }
  // The remaining layers use coarse cells, so this pass walks the wall rectangle in coarse units.
  CellTally coarse;
  const CellRect& hq = FieldGeometry::kHeadquartersWall;
  for (int y = hq.yMin; y <= hq.yMax; ++y) {
    for (int x = hq.xMin; x <= hq.xMax; ++x) {
      for (Layer layer : {Layer::Snow, Layer::Forest, Layer::Steel, Layer::Water}) {
        if (layers.At(layer, x, y) != MapLayers::kEmpty) coarse.Add(x, y);
      }
    }
  }
  if (coarse.count > 0)
    faults.Add("headquarters", "terrain on " + coarse.Text("coarse cell") + " of the ring or the block");
}

// Everything but snow counts as an obstacle on a place that must stay clear.
void CheckClear(const MapLayers& layers, const CellRect& area, const std::string& rule,
                const std::string& what, Faults& faults) {
  CellTally taken;
  for (int y = area.yMin; y <= area.yMax; ++y) {
    for (int x = area.xMin; x <= area.xMax; ++x) {
      // Brick counts from the first of its four brick cells, so a partly filled coarse cell is
      // already taken.
      const bool solid = layers.HasBrick(x, y) || layers.At(Layer::Forest, x, y) != MapLayers::kEmpty ||
                         layers.At(Layer::Steel, x, y) != MapLayers::kEmpty ||
                         layers.At(Layer::Water, x, y) != MapLayers::kEmpty;
      if (solid) taken.Add(x, y);
    }
  }
  if (taken.count > 0)
    faults.Add(rule, what + " (" + RectText(area) + ") is covered on " + taken.Text("cell"));
}

// Returns the block of each position that is centred on one, even if it breaks other rules, so
// that CheckReach still treats it as an obstacle. Without the IsForterss flag the positions are
// not looked at.
std::vector<CellRect> CheckFortresses(const GRIVClassicProperties& record, const MapLayers& layers,
                                      MapValidator::Kind kind, int number, Faults& faults) {
  std::vector<CellRect> blocks;
  if (!record.IsForterss) return blocks;
  if (kind != MapValidator::Kind::Campaign) {
    faults.Add("fortress", "only campaign maps place fortresses");
    return blocks;
  }
  // Numbers start at 1, hence the subtraction: map 70 gives 69 / 35 + 1 = 2 and is too early, map
  // 71 gives 70 / 35 + 1 = 3 and passes. The positions are checked in either case.
  if ((number - 1) / kMapsPerStage + 1 < kFirstFortressStage) {
    faults.Add("fortress",
               "fortresses on a map of stage " + std::to_string((number - 1) / kMapsPerStage + 1));
  }
  const std::array<std::pair<const char*, Vec2>, 2> fortresses = {
      {{"PositionEnemyOne", record.PositionEnemyOne}, {"PositionEnemyTwo", record.PositionEnemyTwo}}};
  // Both positions are tested once the flag is set, so a record cannot place one fortress and
  // leave the other off the blocks.
  for (const auto& [field, position] : fortresses) {
    std::ostringstream where;
    where << field << " (" << position.x << ", " << position.y << ")";
    CellRect block;
    if (!FieldGeometry::BlockAt(position, block)) {
      faults.Add("fortress", where.str() + " is not the centre of a block");
      // Without a block there is no area for the remaining rules, and nothing to return for this
      // position.
      continue;
    }
    bool free = true;
    for (int y = block.yMin; y <= block.yMax; ++y) {
      // HasAnything includes snow, so a fortress on snow is a fault although CheckClear lets snow
      // pass.
      for (int x = block.xMin; x <= block.xMax; ++x) free = free && !layers.HasAnything(x, y);
    }
    if (!free) faults.Add("fortress", where.str() + " stands on terrain");
    if (!FieldGeometry::FarFromProtectedPlaces(block))
      faults.Add("fortress", where.str() + " is within two blocks of a spawn, a start or the headquarters");
    blocks.push_back(block);
  }
  // The size is tested first, because a position off the blocks leaves fewer than two entries to
  // compare.
  if (blocks.size() == 2 && blocks[0] == blocks[1])
    faults.Add("fortress", "both fortresses stand on one block");
  return blocks;
}

// Marks the cells that stop a tank and asks TankReach whether the spawns and starts connect to the
// headquarters. Steel, water and fortress blocks are marked; brick is left open, so a place closed
// in only by brick is not cut off by this mask.
void CheckReach(const MapLayers& layers, const std::vector<CellRect>& fortressBlocks, Faults& faults) {
  TankReach::CellMask blocked;
  for (int y = FieldGeometry::kField.yMin; y <= FieldGeometry::kField.yMax; ++y) {
    for (int x = FieldGeometry::kField.xMin; x <= FieldGeometry::kField.xMax; ++x) {
      const bool solid = layers.At(Layer::Steel, x, y) != MapLayers::kEmpty ||
                         layers.At(Layer::Water, x, y) != MapLayers::kEmpty;
      if (solid) blocked.set(TankReach::IndexOf(x, y));
    }
  }
  for (const CellRect& block : fortressBlocks) {
    for (int y = block.yMin; y <= block.yMax; ++y) {
      for (int x = block.xMin; x <= block.xMax; ++x) blocked.set(TankReach::IndexOf(x, y));
    }
  }
  // The mask is complete at this point, fortress blocks included; cells marked later might not
  // count.
  const TankReach reach(blocked);
  for (int spawn = 0; spawn < FieldGeometry::kSpawnCount; ++spawn) {
    const CellRect footprint = FieldGeometry::SpawnFootprint(spawn);
    // A spawn that repeats an earlier one is passed over, so a shared place is reported once,
    // under its first number. Numbers in the text start at 1.
    if (!FieldGeometry::RepeatsAnEarlierSpawn(spawn) && !reach.Reaches(footprint)) {
      faults.Add("reach", "spawn " + std::to_string(spawn + 1) + " (" + RectText(footprint) +
                              ") cannot reach the headquarters");
    }
  }
  if (!reach.Reaches(FieldGeometry::kPlayerStart))
    faults.Add("reach", "the player's start cannot reach the headquarters");
  if (!reach.Reaches(FieldGeometry::kHelperStart))
    faults.Add("reach", "the helper's start cannot reach the headquarters");
  const TankReach::CellMask pockets = reach.Pockets();
  // Unreachable cells go into one tally, so several separate pockets make a single fault that
  // names the first cell found.
  CellTally tally;
  for (int y = FieldGeometry::kField.yMin; y <= FieldGeometry::kField.yMax; ++y) {
    for (int x = FieldGeometry::kField.xMin; x <= FieldGeometry::kField.xMax; ++x) {
      if (pockets[TankReach::IndexOf(x, y)]) tally.Add(x, y);
    }
  }
  if (tally.count > 0) faults.Add("pocket", tally.Text("free or brick cell") + " that no tank can reach");
}

}  // namespace

std::vector<MapFault> MapValidator::Validate(std::string_view json, Kind kind, int number) {
  Faults faults;
  const std::optional<RecordJson> parsed = record_json::Parse(json, "map record");
  if (!parsed || !parsed->is_object()) {
    faults.Add("record", "the text is not a JSON object");
    return faults.Take();
  }
  CheckFields(*parsed, kind, faults);
  GRIVClassicProperties record;
  // The parsed object above serves the key check only; the record is filled from the text itself.
  record.ReadJson(json);
  // Needs the raw strings, since a wrong length or character can no longer be named once the
  // layers are grids. Its faults do not stop the checks on the decoded layers.
  CheckLayerStrings(record, faults);
  const MapLayers layers = MapLayers::Decode(record);
  CheckOverlaps(layers, faults);
  CheckHeadquarters(layers, faults);
  for (int spawn = 0; spawn < FieldGeometry::kSpawnCount; ++spawn) {
    if (FieldGeometry::RepeatsAnEarlierSpawn(spawn)) continue;
    CheckClear(layers, FieldGeometry::SpawnArea(spawn), "spawn", "spawn " + std::to_string(spawn + 1),
               faults);
  }
  CheckClear(layers, FieldGeometry::kPlayerStart, "start", "the player's start", faults);
  CheckClear(layers, FieldGeometry::kHelperStart, "start", "the helper's start", faults);
  const std::vector<CellRect> fortressBlocks = CheckFortresses(record, layers, kind, number, faults);
  // Maps of kind Own skip the reach and pocket rules but have passed through the checks above,
  // including the one that refuses them fortresses.
  if (kind != Kind::Own) CheckReach(layers, fortressBlocks, faults);
  return faults.Take();
}

// Gives one line per fault in the order found, such as "Map3.json: fortress: both fortresses stand
// on one block". No faults give an empty list.
std::vector<std::string> MapValidator::Report(std::string_view fileName,
                                              const std::vector<MapFault>& faults) {
  std::vector<std::string> lines;
  for (const MapFault& fault : faults)
    lines.push_back(std::string(fileName) + ": " + fault.rule + ": " + fault.detail);
  return lines;
}

}  // namespace orv
