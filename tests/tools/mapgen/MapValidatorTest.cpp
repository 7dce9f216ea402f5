/*
 * Breaks an otherwise valid map in one chosen way at a time and checks which rules MapValidator
 * names. The helpers write single cells into the layer strings; a FaultCase holds the change, the
 * exact set of rules it should break and the map number, which decides the stage.
 * NamesTheBrokenRule runs once for each entry of kCases, starting from a fresh empty map and
 * passing the changed record on as JSON text. The remaining tests cover unreadable records,
 * picture maps, the report text and the field coordinates on which the cases rest.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "TerrainGrid.h"
#include "battlefield/FieldGeometry.h"
#include "battlefield/GRIVClassicProperties.h"
#include "battlefield/MapValidator.h"

namespace orv::mapgen {
namespace {

// Cell strings are written row by row from the top: coarse cell (x, y) is character (13 - y) * 26 + (x + 13),
// brick cell (x, y) character (27 - y) * 52 + (x + 26).
void SetCoarse(std::string& layer, int x, int y, char c) {
  // A layer may be an empty string, so it is filled with 26 * 26 cells of 'f', the empty cell,
  // before one is set.
  if (layer.empty()) layer.assign(676, 'f');
  // Cell (-13, 13), top left, is index 0, and (12, -12), bottom right, is 25 * 26 + 25 = 675.
  // Nothing checks the range, so callers must stay inside it.
  layer[static_cast<std::size_t>((13 - y) * 26 + (x + 13))] = c;
}
void SetBrick(std::string& layer, int x, int y, char c) {
  if (layer.empty()) layer.assign(2704, 'f');
  // Brick cells are half as wide and half as high: coarse cell (x, y) covers bricks 2x to 2x + 1
  // and 2y to 2y + 1. Brick (25, -24) is the last, at 51 * 52 + 51 = 2703.
  layer[static_cast<std::size_t>((27 - y) * 52 + (x + 26))] = c;
}
void CoarseRow(std::string& layer, int y, int xFrom, int xTo, char c) {
  // Both ends are included: -13 to 12 fills the full width of 26 cells.
  for (int x = xFrom; x <= xTo; ++x) SetCoarse(layer, x, y, c);
}

std::set<std::string> RulesOf(const std::vector<MapFault>& faults) {
  std::set<std::string> rules;
  // Several faults of one rule become one entry, so the cases don't depend on how many cells a
  // change touches.
  for (const MapFault& fault : faults) rules.insert(fault.rule);
  return rules;
}

struct FaultCase {
  const char* name;
  std::function<void(GRIVClassicProperties&)> breakIt;
  std::set<std::string> rules;
  // Stage 1 unless a case says otherwise. Cases that need fortresses to be allowed use 71, the
  // first map of stage 3: (71 - 1) / 35 + 1 = 3.
  int number = 1;
};

// GoogleTest finds this by its name and the argument type, and shows the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class MapValidatorTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // An empty field with only the headquarters ring: the smallest map that keeps every rule.
  static GRIVClassicProperties EmptyMap() { return TerrainGrid().ToRecord(); }
};

TEST_F(MapValidatorTest, AnEmptyFieldWithItsRingKeepsEveryRule) {
  EXPECT_EQ(MapValidator::Validate(EmptyMap().ToJson(), MapValidator::Kind::Campaign, 1),
            std::vector<MapFault>{});
}

TEST_P(MapValidatorTest, NamesTheBrokenRule) {
  GRIVClassicProperties record = EmptyMap();
  GetParam().breakIt(record);
  const auto faults =
      MapValidator::Validate(record.ToJson(), MapValidator::Kind::Campaign, GetParam().number);
  // The sets must be equal, so a rule reported in addition fails the case just as a missing one
  // does.
  EXPECT_EQ(RulesOf(faults), GetParam().rules);
  for (const MapFault& fault : faults) EXPECT_FALSE(fault.detail.empty()) << fault.rule;
}

const FaultCase kCases[] = {
    {"SteelAcrossTheFieldCutsTheSpawnsOff",
     [](GRIVClassicProperties& m) { CoarseRow(m.Steel, 2, -13, 12, '2'); },
     {"reach", "pocket"}},
    {"WaterAroundTheLeftSpawnShutsItIn",
     [](GRIVClassicProperties& m) {
       // With the column below and the edges of the field this closes in cells x -13..-11, y
       // 11..13, which hold the left spawn at x -13..-12, y 12..13.
       CoarseRow(m.Water, 10, -13, -10, '3');
       for (int y = 10; y <= 13; ++y) SetCoarse(m.Water, -10, y, '3');
     },
     {"reach", "pocket"}},
    {"ASteelBoxClosesAPocket",
     [](GRIVClassicProperties& m) {
       // The two rows and two columns leave a closed space of three by three cells. It lies off
       // the tanks' ways, so "reach" isn't broken.
       CoarseRow(m.Steel, 5, -6, -2, '2');
       CoarseRow(m.Steel, 1, -6, -2, '2');
       for (int y = 2; y <= 4; ++y) SetCoarse(m.Steel, -6, y, '2'), SetCoarse(m.Steel, -2, y, '2');
     },
     {"pocket"}},
    {"AGapOfOneCellIsAPocket",
     [](GRIVClassicProperties& m) {
       // Together with the two caps at x 12 this shuts off cells (12, 1) to (12, 3), a strip one
       // cell wide at the right edge; a tank is two cells wide.
       for (int y = 0; y <= 4; ++y) SetCoarse(m.Steel, 11, y, '2');
       SetCoarse(m.Steel, 12, 0, '2');
       SetCoarse(m.Steel, 12, 4, '2');
     },
     {"pocket"}},
    {"BricksNeverBlock",
     [](GRIVClassicProperties& m) {
       // A full row of bricks cuts the field in two just as the steel row does, yet no fault is
       // expected: bricks don't count as obstacles to reaching a place.
       for (int x = -26; x <= 25; ++x) SetBrick(m.Brick, x, 10, '5');
     },
     {}},
    {"ABrickOnTheCentreSpawn", [](GRIVClassicProperties& m) { SetBrick(m.Brick, 0, 27, '4'); }, {"spawn"}},
    {"ForestOverTheRightSpawnsTopRow",
     [](GRIVClassicProperties& m) { SetCoarse(m.Forest, 12, 13, '1'); },
     {"spawn"}},
    {"SnowIsFloor",
     [](GRIVClassicProperties& m) { SetCoarse(m.Snow, -13, 12, '0'), SetCoarse(m.Snow, -5, -12, '0'); },
     {}},
    {"SteelOnThePlayersStart",
     [](GRIVClassicProperties& m) { SetCoarse(m.Steel, -4, -11, '2'); },
     {"start", "reach", "pocket"}},
    {"ForestOnTheHelpersStart",
     [](GRIVClassicProperties& m) { SetCoarse(m.Forest, 3, -12, '1'); },
     {"start"}},
    {"ARingBrickShotAway",
     [](GRIVClassicProperties& m) { SetBrick(m.BrickEagle, -4, -19, 'f'); },
     {"headquarters"}},
    {"AnEagleBrickOffTheRing",
     [](GRIVClassicProperties& m) { SetBrick(m.BrickEagle, 8, 0, '4'); },
     {"headquarters"}},
    {"ABrickInsideTheHeadquartersBlock",
     [](GRIVClassicProperties& m) { SetBrick(m.Brick, 0, -22, '4'); },
     {"headquarters"}},
    {"WaterOnTheRing",
     [](GRIVClassicProperties& m) { SetCoarse(m.Water, 1, -10, '3'); },
     {"headquarters", "overlap"}},
    {"SteelAndForestOnOneCell",
     [](GRIVClassicProperties& m) { SetCoarse(m.Steel, 5, 5, '2'), SetCoarse(m.Forest, 5, 5, '1'); },
     {"overlap"}},
    {"ABrickUnderWater",
     [](GRIVClassicProperties& m) { SetCoarse(m.Water, 5, 5, '3'), SetBrick(m.Brick, 11, 11, '6'); },
     {"overlap"}},
    {"AShortLayer", [](GRIVClassicProperties& m) { m.Snow = std::string(675, 'f'); }, {"layer"}},
    {"AForeignTileInALayer", [](GRIVClassicProperties& m) { SetCoarse(m.Steel, 5, 5, '3'); }, {"layer"}},
    {"FortressesOnStageOne",
     [](GRIVClassicProperties& m) {
       m.IsForterss = true, m.PositionEnemyOne = {-2.1f, 1.5f}, m.PositionEnemyTwo = {2.7f, 1.5f};
     },
     {"fortress"}},
    {"FortressesOnStageThree",
     [](GRIVClassicProperties& m) {
       // The same positions as on stage 1, now without a fault, so the fault there comes from the
       // stage and not from the places.
       m.IsForterss = true, m.PositionEnemyOne = {-2.1f, 1.5f}, m.PositionEnemyTwo = {2.7f, 1.5f};
     },
     {},
     71},
    {"AFortressBetweenTwoBlocks",
     [](GRIVClassicProperties& m) {
       // Block centres are 0.6 apart, at -2.1 and -1.5 here, so -1.8 straddles two blocks.
       m.IsForterss = true, m.PositionEnemyOne = {-1.8f, 1.5f}, m.PositionEnemyTwo = {2.7f, 1.5f};
     },
     {"fortress"},
     71},
    {"AFortressNextToTheHeadquarters",
     [](GRIVClassicProperties& m) {
       m.IsForterss = true, m.PositionEnemyOne = {0.3f, -1.5f}, m.PositionEnemyTwo = {2.7f, 1.5f};
     },
     {"fortress"},
     71},
    {"AFortressOnBricks",
     [](GRIVClassicProperties& m) {
       m.IsForterss = true, m.PositionEnemyOne = {-2.1f, 1.5f}, m.PositionEnemyTwo = {2.7f, 1.5f};
       // The fortress at (-2.1, 1.5) stands on coarse cells x -9..-8, y 2..3, which are bricks x
       // -18..-15, y 4..7; this brick is one of them.
       SetBrick(m.Brick, -16, 6, '4');
     },
     {"fortress"},
     71},
    {"FortressesThatCloseTheOnlyWay",
     [](GRIVClassicProperties& m) {
       // Steel across the field but for a gap of one block, and a fortress in the gap.
       CoarseRow(m.Steel, 2, -13, 12, '2');
       SetCoarse(m.Steel, -7, 2, 'f'), SetCoarse(m.Steel, -6, 2, 'f');
       // (-1.5, 1.5) is the block of cells x -7..-6, y 2..3, right in the gap. The place itself is
       // allowed, so "fortress" isn't expected; only the way is lost.
       m.IsForterss = true, m.PositionEnemyOne = {-1.5f, 1.5f}, m.PositionEnemyTwo = {2.7f, -0.3f};
     },
     {"reach", "pocket"},
     71},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, MapValidatorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapValidator, RejectsTextThatIsNoRecordAndRecordsWithoutTheirFields) {
  EXPECT_EQ(RulesOf(MapValidator::Validate("not json", MapValidator::Kind::Campaign, 1)),
            std::set<std::string>{"record"});
  EXPECT_EQ(RulesOf(MapValidator::Validate("[1,2]", MapValidator::Kind::Picture, 1)),
            std::set<std::string>{"record"});
  GRIVClassicProperties map = TerrainGrid().ToRecord();
  // This record type writes JSON without the fortress fields. That is complete for a picture map,
  // but the same text checked as a campaign map gives three faults.
  const std::string nice = GRIVContructionProperties(map).ToJson();
  EXPECT_TRUE(MapValidator::Validate(nice, MapValidator::Kind::Picture, 1).empty());
  const auto faults = MapValidator::Validate(nice, MapValidator::Kind::Campaign, 1);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].detail, "no field \"IsForterss\"");
}

TEST(MapValidator, PictureMapsPlaceNoFortresses) {
  GRIVClassicProperties map = TerrainGrid().ToRecord();
  // These positions pass on campaign map 71, so it is the kind of map that makes them a fault
  // here.
  map.IsForterss = true, map.PositionEnemyOne = {-2.1f, 1.5f}, map.PositionEnemyTwo = {2.7f, 1.5f};
  EXPECT_EQ(RulesOf(MapValidator::Validate(map.ToJson(), MapValidator::Kind::Picture, 3)),
            std::set<std::string>{"fortress"});
}

TEST(MapValidator, ReportsOneLinePerFaultWithTheMapAndTheRule) {
  GRIVClassicProperties map = TerrainGrid().ToRecord();
  // Brick (-8, -22) lies in coarse cell (-4, -11), a corner of the player's start, and the report
  // gives the coarse cell, not the brick.
  SetBrick(map.Brick, -8, -22, '4');
  const auto lines = MapValidator::Report(
      "Map_9.json", MapValidator::Validate(map.ToJson(), MapValidator::Kind::Campaign, 9));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Map_9.json: start: the player's start (x -5..-4, y -12..-11) is covered on 1 cell, first at "
            "(-4, -11)");
}

TEST(FieldGeometry, TanksStandWhereTheBattleScenePutsThem) {
  EXPECT_EQ(FieldGeometry::kPlayerStart, (CellRect{-5, -12, -4, -11}));
  EXPECT_EQ(FieldGeometry::kHelperStart, (CellRect{3, -12, 4, -11}));
  EXPECT_EQ(FieldGeometry::SpawnFootprint(0), (CellRect{-13, 12, -12, 13}));
  // Spawns 1 and 2 share one place, and the last one, 3, is on the right.
  EXPECT_EQ(FieldGeometry::SpawnFootprint(1), FieldGeometry::SpawnFootprint(2));
  // The area of a spawn reaches one row below the tank's footprint: y 11..13 instead of 12..13.
  EXPECT_EQ(FieldGeometry::SpawnArea(3), (CellRect{11, 11, 12, 13}));
  const Vec2 headquarters = FieldGeometry::WorldCentre(FieldGeometry::kHeadquarters);
  EXPECT_FLOAT_EQ(headquarters.x, 0.3f);
  EXPECT_FLOAT_EQ(headquarters.y, -2.7f);
  CellRect block;
  ASSERT_TRUE(FieldGeometry::BlockAt({-3.3f, 4.5f}, block));
  EXPECT_EQ(block, (CellRect{-13, 12, -12, 13}));
  // -3.0 is halfway between the block centres -3.3 and -2.7, so no block matches.
  EXPECT_FALSE(FieldGeometry::BlockAt({-3.0f, 4.5f}, block));
}

}  // namespace
}  // namespace orv::mapgen
