/*
 * Generates the whole campaign once and checks it as a set: the map rules, repeatability from the
 * seed, variety within a stage, harder terrain towards the end, and where fortresses appear. The
 * tests read the same generated maps through Campaign(), or through MapOf() by stage and position,
 * and never change them. A last test hands three of the records to RecordWriter and compares the
 * files with the records' own JSON.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CampaignGenerator.h"
#include "RecordWriter.h"
#include "battlefield/GRIVMapCodec.h"
#include "battlefield/MapValidator.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

namespace orv::mapgen {
namespace {

constexpr int kStages = 12;
constexpr int kPerStage = 35;

const std::vector<CampaignGenerator::Map>& Campaign() {
  // A static local is built on the first call and kept, so the costly generation runs once however
  // many tests ask for it. Map number n lies at index n - 1.
  static const std::vector<CampaignGenerator::Map> maps = [] {
    std::vector<CampaignGenerator::Map> made;
    const CampaignGenerator generator;
    for (int number = 1; number <= CampaignGenerator::kMaps; ++number)
      made.push_back(generator.Generate(number));
    return made;
  }();
  return maps;
}

const CampaignGenerator::Map& MapOf(int stage, int position) {
  // Stages count from 1 and positions from 0: stage 12, position 34 is index 11 * 35 + 34 = 419.
  return Campaign()[static_cast<std::size_t>((stage - 1) * kPerStage + position)];
}

TEST(CampaignMaps, EveryMapKeepsTheMapRules) {
  // Faults are gathered over the whole campaign and compared once, so a failure prints the
  // complete list instead of stopping at the first bad map.
  std::string report;
  for (const CampaignGenerator::Map& map : Campaign()) {
    const auto faults = MapValidator::Validate(map.record.ToJson(), MapValidator::Kind::Campaign, map.number);
    for (const std::string& line : MapValidator::Report(GRIVMapCodec::ClassicFileName(map.number), faults)) {
      report += line + "\n";
    }
  }
  EXPECT_EQ(report, "");
}

TEST(CampaignMaps, TheSeedAloneDecidesEveryByteWhateverTheOrder) {
  const CampaignGenerator again;
  // A new generator runs through the numbers backwards. If anything carried over from one map to
  // the next, such as a shared random stream, the records would differ from those made in rising
  // order.
  for (int number = CampaignGenerator::kMaps; number >= 1; --number) {
    ASSERT_EQ(again.Generate(number).record.ToJson(),
              Campaign()[static_cast<std::size_t>(number - 1)].record.ToJson())
        << "Map_" << number;
  }
  // The opposite check: with the next seed, none of the 35 maps of stage 1 may come out the same,
  // so the seed really is used.
  const CampaignGenerator other(CampaignGenerator::kCampaignSeed + 1);
  int same = 0;
  for (int number = 1; number <= kPerStage; ++number) {
    same += other.Generate(number).record.ToJson() == MapOf(1, number - 1).record.ToJson() ? 1 : 0;
  }
  EXPECT_EQ(same, 0);
}

TEST(CampaignMaps, MapsOfAStageDifferAndNeighboursUseOtherLayouts) {
  for (int stage = 1; stage <= kStages; ++stage) {
    std::set<std::string> records;
    for (int i = 0; i < kPerStage; ++i) {
      records.insert(MapOf(stage, i).record.ToJson());
      // Position 0 has no neighbour within its stage; the last map of one stage and the first of
      // the next may share a family.
      if (i > 0) {
        EXPECT_NE(MapOf(stage, i).family, MapOf(stage, i - 1).family) << "stage " << stage << " map " << i;
      }
    }
    // The set drops duplicates, so 35 entries mean 35 different maps.
    EXPECT_EQ(records.size(), static_cast<std::size_t>(kPerStage)) << "stage " << stage;
  }
}

// Steel, water, forest and snow are what make a map hard; their mean per map grows from each group of three
// stages to the next.
TEST(CampaignMaps, HardTerrainGrowsAcrossTheStages) {
  std::vector<double> hardness;
  for (int group = 0; group < 4; ++group) {
    double sum = 0;
    for (int stage = 3 * group + 1; stage <= 3 * group + 3; ++stage) {
      for (int i = 0; i < kPerStage; ++i) {
        const TerrainGrid& grid = MapOf(stage, i).grid;
        sum += grid.Count(Terrain::Steel) + grid.Count(Terrain::Water) + grid.Count(Terrain::Forest) +
               grid.Count(Terrain::Snow);
      }
    }
    // The mean is over 3 * 35 = 105 maps. It has to beat the mean of the group before by more than
    // a fifth: after 100, anything above 120 passes.
    hardness.push_back(sum / (3 * kPerStage));
    if (group > 0) {
      EXPECT_GT(hardness[group], hardness[group - 1] * 1.2)
          << "stages " << 3 * group + 1 << "-" << 3 * group + 3;
    }
  }
  for (int i = 0; i < kPerStage; ++i) {
    EXPECT_EQ(MapOf(1, i).grid.Count(Terrain::Water), 0) << "stage 1 map " << i;
    EXPECT_GT(MapOf(12, i).grid.Count(Terrain::Steel), 0) << "stage 12 map " << i;
  }
}

TEST(CampaignMaps, FortressesAppearFromStageThreeOnSomeMapsOfEveryStage) {
  for (int stage = 1; stage <= kStages; ++stage) {
    int withFortresses = 0;
    for (int i = 0; i < kPerStage; ++i) withFortresses += MapOf(stage, i).record.IsForterss ? 1 : 0;
    if (stage < 3) {
      EXPECT_EQ(withFortresses, 0) << "stage " << stage;
    } else {
      // Neither none nor all: from stage 3 on, a stage must mix maps with and without fortresses.
      EXPECT_TRUE(withFortresses > 0 && withFortresses < kPerStage)
          << "stage " << stage << ": " << withFortresses;
    }
  }
}

TEST(CampaignMaps, TheAuthoringWriterWritesEachRecordAsItIsAndReplacesAnEarlierBuildsFiles) {
  // The first map with fortresses and its two neighbours.
  std::size_t first = 0;
  while (!Campaign()[first].record.IsForterss) ++first;
  // `first - 1` can't fall below zero as long as the first map of the campaign has no fortresses,
  // which the test above requires of stages 1 and 2.
  const std::vector<GRIVClassicProperties> records = {Campaign()[first - 1].record, Campaign()[first].record,
                                                      Campaign()[first + 1].record};
  test::TempFolder folder;
  std::error_code error;
  // Map_2.json is there beforehand with other text, so the second write has to replace a file and
  // not merely create one.
  ASSERT_TRUE(Files::WriteAllText(folder.path() / "Map_2.json", "from an earlier build\n", error));
  std::vector<int> progress;
  const auto written = RecordWriter::Write(folder.path(), "Map_", records, RecordWriter::Kind::Campaign,
                                           [&](int count) { progress.push_back(count); });
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Files are numbered by place in the list, from 1, and not by the campaign number of the
    // record.
    EXPECT_EQ(written[i], folder.path() / ("Map_" + std::to_string(i + 1) + ".json"));
    EXPECT_EQ(Files::ReadAllText(written[i]).value_or(""), records[i].ToJson() + "\n") << written[i];
  }
}

}  // namespace
}  // namespace orv::mapgen
