// What the balance tool makes of the game's match reports: the CSV rows, the summary per stage, the progress
// lines and the chart.
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "BalanceChart.h"
#include "BalanceTable.h"
#include "MatchRunner.h"
#include "match/MatchReport.h"

namespace orv::balance {
namespace {

// Sets just these four fields and leaves the rest at the defaults of MatchResult. The CSV test
// leans on that: its won match never sets wallSeconds and still prints 0.000.
MatchResult Played(int map, int seed, MatchResult::Outcome outcome, double gameSeconds) {
  MatchResult result;
  result.map = map;
  result.seed = seed;
  result.outcome = outcome;
  result.gameSeconds = gameSeconds;
  return result;
}
MatchResult Won(int map, int seed, double gameSeconds) {
  return Played(map, seed, MatchResult::Outcome::Won, gameSeconds);
}
MatchResult Lost(int map, int seed, double gameSeconds) {
  MatchResult result = Played(map, seed, MatchResult::Outcome::Lost, gameSeconds);
  result.reason = "headquarters fell";
  return result;
}

TEST(MatchResultTest, ReadsTheReportTheGamePrintsForWinsAndEachKindOfLoss) {
  struct Case {
    MatchReport::Loss loss;
    MatchResult::Outcome outcome;
    const char* reason;
  };
  for (const Case& c :
       {Case{MatchReport::Loss::None, MatchResult::Outcome::Won, ""},
        Case{MatchReport::Loss::HeadquartersFell, MatchResult::Outcome::Lost, "headquarters fell"},
        Case{MatchReport::Loss::NoTanksLeft, MatchResult::Outcome::Lost, "no tanks left"},
        Case{MatchReport::Loss::OutOfTime, MatchResult::Outcome::Lost, "the match did not end in time"}}) {
    MatchReport report;
    // The report counts as won exactly when there is no loss, so the first case takes the other
    // branch for the stars as well: 3 when won, 0 when lost.
    report.won = c.loss == MatchReport::Loss::None;
    report.loss = c.loss;
    report.score = 4200;
    report.stars = report.won ? 3 : 0;
    // The four counts add up to the 20 that enemiesKilled must give, as the result keeps one
    // total.
    report.killed = {9, 5, 4, 2};
    // The report text carries game time with two decimals, so 95.326 comes back as 95.33; the
    // check below expects the rounded value, not this one.
    report.gameSeconds = 95.326;
    report.wallSeconds = 0.25;
    // The log line in front shows that the parser finds the report further down the text. Map and
    // seed are passed in by the caller. Map positions count from 0 with 35 to a stage, so 35 is
    // the first map of stage 2.
    const auto result = MatchResult::FromReport("some log line\n" + report.Text(), 35, 7);
    ASSERT_TRUE(result) << report.Text();
    EXPECT_EQ(result->outcome, c.outcome) << c.reason;
    EXPECT_EQ(result->reason, c.reason);
    EXPECT_EQ(result->map, 35);
    EXPECT_EQ(result->Stage(), 2);
    EXPECT_EQ(result->seed, 7);
    EXPECT_DOUBLE_EQ(result->gameSeconds, 95.33);
    EXPECT_DOUBLE_EQ(result->wallSeconds, 0.25);
    EXPECT_EQ(result->score, 4200);
    EXPECT_EQ(result->stars, report.stars);
    EXPECT_EQ(result->enemiesKilled, 20);
  }
}

TEST(MatchResultTest, ATextWithoutAResultOrAGameTimeIsNoResult) {
  // In turn: no text, no result line, no game time, an outcome word that is neither won nor lost,
  // and a time that is not a number. A result line and a readable game time are both needed.
  for (const char* text : {"", "score: 100\ngame time: 3.00 s\n", "result: won\nscore: 100\n",
                           "result: drawn\ngame time: 3.00 s\n", "result: won\ngame time: soon\n"}) {
    EXPECT_FALSE(MatchResult::FromReport(text, 0, 1)) << text;
  }
}

TEST(BalanceTableTest, TheCsvHasOneRowPerMatchInMapAndSeedOrderWithFailuresLeftBlank) {
  MatchResult lost = Lost(5, 1, 74.374);
  lost.wallSeconds = 0.5334;
  lost.score = 500;
  lost.enemiesKilled = 5;
  MatchResult won = Won(0, 2, 120);
  won.stars = 3;
  won.score = 6100;
  won.enemiesKilled = 20;
  // The matches go in out of order so that the sorting shows: the rows must come out as (0, 1),
  // (0, 2), (5, 1), (5, 2).
  const BalanceTable table({lost, MatchResult::Failure(5, 2, "exit status 2: map \"x\", unreadable"), won,
                            MatchResult::Failure(0, 1, "timed out after 180 s")});
  // A failed match keeps its map, stage, seed and reason but leaves its five number columns empty,
  // so it can't be mistaken for a match that scored zero. A reason with a comma or quotes is put
  // in quotes, with its inner quotes doubled.
  EXPECT_EQ(table.Csv(),
            "map,stage,seed,result,reason,game_seconds,wall_seconds,score,stars,enemies_killed\n"
            "0,1,1,failed,timed out after 180 s,,,,,\n"
            "0,1,2,won,,120.00,0.000,6100,3,20\n"
            "5,1,1,lost,headquarters fell,74.37,0.533,500,0,5\n"
            "5,1,2,failed,\"exit status 2: map \"\"x\"\", unreadable\",,,,,\n");
  EXPECT_EQ(table.failed(), 2);
}

TEST(BalanceTableTest, EachStageCountsItsMatchesAndTakesTheMedianTimeOfThoseThatRan) {
  // Stage is map / 35 + 1 in whole numbers: 0 and 5 fall in stage 1; 35, 40 and 69 in stage 2; 419
  // in stage 12.
  const BalanceTable table({Won(0, 1, 90), Won(0, 2, 300), Lost(5, 1, 60),
                            MatchResult::Failure(5, 2, "crashed"), Lost(35, 1, 1200), Won(69, 1, 100),
                            Lost(69, 2, 50), Won(40, 1, 80),
                            MatchResult::Failure(419, 1, "timed out after 180 s")});
  const std::vector<StageSummary> stages = table.Stages();
  ASSERT_EQ(stages.size(), 12u);
  const StageSummary& first = stages[0];
  EXPECT_EQ(first.stage, 1);
  EXPECT_EQ(first.maps, 2);
  // Failed matches are counted apart and stay out of the win rate: stage 1 was given four matches,
  // three ran and two were won, hence 2/3.
  EXPECT_EQ(first.matches, 3);
  EXPECT_EQ(first.won, 2);
  EXPECT_EQ(first.failed, 1);
  EXPECT_DOUBLE_EQ(first.winRate.value(), 2.0 / 3);
  EXPECT_DOUBLE_EQ(first.medianGameSeconds.value(), 90);  // of 60, 90, 300
  const StageSummary& second = stages[1];
  EXPECT_EQ(second.maps, 3);
  EXPECT_EQ(second.matches, 4);
  EXPECT_DOUBLE_EQ(second.winRate.value(), 0.5);
  // With an even count the median is the mean of the middle two: 50, 80, 100, 1200 gives (80 +
  // 100) / 2 = 90.
  EXPECT_DOUBLE_EQ(second.medianGameSeconds.value(), 90);  // between 80 and 100
  // A stage without matches still has its entry, but its rate and median are empty rather than 0,
  // which would read as a stage that was always lost.
  EXPECT_EQ(stages[5].maps, 0);
  EXPECT_FALSE(stages[5].winRate);
  EXPECT_FALSE(stages[5].medianGameSeconds);
  const StageSummary& last = stages[11];
  // A map counts even when its one match failed, so maps can be 1 while matches is 0.
  EXPECT_EQ(last.maps, 1);
  EXPECT_EQ(last.matches, 0);
  EXPECT_EQ(last.failed, 1);
  EXPECT_FALSE(last.winRate);
  // Stages that were given no match get no line. A stage where nothing ran leaves out the wins and
  // the median, and the failed count appears only when it isn't zero.
  EXPECT_EQ(table.Lines(), (std::vector<std::string>{
                               "stage 1: 2 maps, 3 matches, won 2 (67 %), median 90.0 s, 1 failed",
                               "stage 2: 3 maps, 4 matches, won 2 (50 %), median 90.0 s",
                               "stage 12: 1 maps, 0 matches, 1 failed",
                           }));
}

TEST(BalanceTableTest, TheCampaignPlanTakesEveryStepthPositionWithEachSeed) {
  // Positions 0, 5, ... 415 make 84 maps, with seeds 1 to 3 on each. Seeds run fastest: plan[2] is
  // still map 0, and plan[3] is the first match on map 5.
  const auto plan = MatchPlan::Campaign(5, 3);
  ASSERT_EQ(plan.size(), 84u * 3);
  EXPECT_EQ(plan[0].map, 0);
  EXPECT_EQ(plan[0].seed, 1);
  EXPECT_EQ(plan[2].seed, 3);
  EXPECT_EQ(plan[3].map, 5);
  EXPECT_EQ(plan.back().map, 415);
  // 0 and 210 are taken; the next step, 420, is past the last position, 419.
  const auto two = MatchPlan::Campaign(210, 1);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].map, 210);
}

TEST(BalanceTableTest, ProgressLinesCountAndEstimateTheRest) {
  struct Case {
    int done, total, won, failed;
    double elapsed;
    const char* line;
  };
  // The estimate is the elapsed time per finished match times the matches left: 17.8 / 37 * 83 is
  // about 39.9, shown as 40 s. Failed matches count as done, and the estimate goes away once
  // nothing is left.
  for (const Case& c : {Case{37, 120, 12, 0, 17.8, "balance: 37/120 matches, 12 won, eta 40 s"},
                        Case{1, 2, 0, 1, 0.4, "balance: 1/2 matches, 0 won, 1 failed, eta 0 s"},
                        Case{120, 120, 50, 0, 300, "balance: 120/120 matches, 50 won"}}) {
    EXPECT_EQ(MatchRunner::ProgressLine(c.done, c.total, c.won, c.failed, c.elapsed), c.line);
  }
}

// Pixels of exactly this colour: the bars' and the line's colours are used for nothing else but their axis
// labels and the legend.
int CountColour(const RgbaImage& picture, std::array<std::uint8_t, 3> colour) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.At(x, y);
      // The fourth byte of the pixel isn't compared. A pixel blended with another colour, as on a
      // smoothed edge, isn't counted, so the tests compare counts with some slack.
      count += p[0] == colour[0] && p[1] == colour[1] && p[2] == colour[2] ? 1 : 0;
    }
  }
  return count;
}

// A chart of 12 stages of which those given ran, with these win rates and median times.
RgbaImage Chart(const std::vector<std::tuple<int, double, double>>& ran) {
  // Stages not listed in `ran` keep an empty rate and median, which is how the chart is told that
  // nothing ran there.
  std::vector<StageSummary> stages(12);
  for (int i = 0; i < 12; ++i) stages[static_cast<std::size_t>(i)].stage = i + 1;
  for (const auto& [stage, rate, median] : ran) {
    stages[static_cast<std::size_t>(stage - 1)].winRate = rate;
    stages[static_cast<std::size_t>(stage - 1)].medianGameSeconds = median;
  }
  RgbaImage picture = BalanceChart::Draw(stages, "test", nullptr);
  EXPECT_EQ(picture.width, 1000);
  EXPECT_EQ(picture.height, 560);
  return picture;
}

TEST(BalanceChartTest, BarsGrowWithTheWinRate) {
  const std::array<std::uint8_t, 3> bar{74, 156, 96};
  // A win rate of 0 gives a bar without height, so this count is the labels and the legend alone.
  // Taking it off the other two counts leaves the pixels of the bar.
  const int labels = CountColour(Chart({{1, 0.0, 1200}}), bar);
  const int half = CountColour(Chart({{1, 0.5, 1200}}), bar) - labels;
  const int full = CountColour(Chart({{1, 1.0, 1200}}), bar) - labels;
  EXPECT_GT(half, 1000);
  // The full bar may differ from twice the half bar by 2 % of its own pixels: at 10000 pixels, by
  // 200.
  EXPECT_NEAR(full, 2 * half, full / 50);
}

TEST(BalanceChartTest, TheTimeLineJoinsNeighbouringStagesThatRanOnly) {
  const std::array<std::uint8_t, 3> line{222, 122, 30};
  const int one = CountColour(Chart({{1, 0.5, 1200}}), line);
  // Stage 2 is missing here, so stages 1 and 3 get a dot each but no line between them. The
  // difference from `one` is therefore the size of a single dot.
  const int gap = CountColour(Chart({{1, 0.5, 1200}, {3, 0.5, 600}}), line);
  const int joined = CountColour(Chart({{1, 0.5, 1200}, {2, 0.5, 900}, {3, 0.5, 600}}), line);
  const int dot = gap - one;
  EXPECT_GT(dot, 40);
  EXPECT_GT(joined - gap, 3 * dot);  // a third dot and two stretches of line
}

}  // namespace
}  // namespace orv::balance
