/*
 * Checks when a score earns a spare tank, with GRIVDataManager's TempIndex remembering the last
 * multiple of 20,000 reached between calls.
 */
#include <gtest/gtest.h>

#include "match/GRIVScore.h"
#include "profile/GRIVDataManager.h"
#include "support/ProfileFixture.h"

namespace orv::test {
namespace {

class ScoreTest : public ProfileFixture {};

TEST_F(ScoreTest, EachMultipleOfTwentyThousandGrantsOneSpareTankOnce) {
  struct Step {
    std::int64_t score;
    bool granted;
    int tempIndex;
  };
  // 19,900 → 20,300 grants one; 39,900 → 40,100 a second; once granted, the same multiple grants nothing.
  for (const Step& step : {Step{19900, false, 0}, Step{20300, true, 1}, Step{20300, false, 1},
                           Step{39900, false, 1}, Step{40100, true, 2}}) {
    EXPECT_EQ(GRIVScore::IsScoreUpLife(step.score), step.granted) << step.score;
    EXPECT_EQ(GRIVDataManager::TempIndex(), step.tempIndex) << step.score;
  }
}

// From 19,900 to 40,100 the index jumps from 0 to 2, so the first multiple is passed over and
// brings no tank of its own later.
TEST_F(ScoreTest, AJumpOverSeveralMultiplesGrantsOnlyOne) {
  EXPECT_FALSE(GRIVScore::IsScoreUpLife(19900));
  EXPECT_TRUE(GRIVScore::IsScoreUpLife(40100));
  EXPECT_EQ(GRIVDataManager::TempIndex(), 2);
  EXPECT_FALSE(GRIVScore::IsScoreUpLife(40100));
}

}  // namespace
}  // namespace orv::test
