#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/GRIVDataManager.h"
#include "profile/GRIVSpanTime.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
constexpr std::int64_t kSecond = DM::TicksInSecond;

class GRIVLivesTest : public test::ProfileFixture {
 protected:
  // Lives and timer as a stored profile would hold them, read by a new process.
  void StoreLives(int life, std::int64_t timerStart) {
    store().SetInt("KEY_LIFE", life);
    store().SetString("KEY_LIFE_RECUIT", std::to_string(timerStart));
    store().Save();
    Restart();
  }
};

TEST_F(GRIVLivesTest, AFreshInstallHasFullLivesAndNoTimer) {
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  EXPECT_EQ(DM::TimeRecruitDurationInSeconds(), 0);
  EXPECT_FALSE(DM::NotifyAllLife());
}

struct LifeWrite {
  int before;
  int written;
  int life;
  bool timerRunning;
  bool notify;
};

TEST_F(GRIVLivesTest, WritesAreLimitedAndStartOrStopTheTimer) {
  const std::vector<LifeWrite> cases = {
      {5, 4, 4, true, true},    // one life spent: the timer starts now
      {5, 7, 5, false, false},  // above the maximum: limited, timer stays stopped
      {3, 7, 5, false, false},  // filling up stops the timer
      {5, -1, 0, true, true},   // below zero: limited, the timer starts
      {2, 1, 1, true, true},    // the running timer keeps its start
  };
  for (const auto& c : cases) {
    StartFresh();
    const std::int64_t earlier = now() - 100 * kSecond;
    if (c.before < 5) StoreLives(c.before, earlier);
    DM::SetLife(c.written);
    const std::int64_t expectedStart = !c.timerRunning ? 0 : c.before < 5 ? earlier : now();
    EXPECT_EQ(DM::Life(), c.life) << c.before << " -> " << c.written;
    EXPECT_EQ(DM::TimeRecruitTicks(), expectedStart) << c.before << " -> " << c.written;
    EXPECT_EQ(DM::NotifyAllLife(), c.notify) << c.before << " -> " << c.written;
    // Both life keys were saved at once.
    Restart();
    EXPECT_EQ(DM::Life(), c.life);
    EXPECT_EQ(DM::TimeRecruitTicks(), expectedStart);
  }
}

TEST_F(GRIVLivesTest, WritingTheCurrentValueStoresNothing) {
  StoreLives(3, now());
  DM::SetLife(3);
  EXPECT_FALSE(DM::NotifyAllLife());  // the write stopped at once
  EXPECT_EQ(DM::TimeRecruitTicks(), now());
}

TEST_F(GRIVLivesTest, ALifeComesBackOnlyAfterMoreThan900Seconds) {
  DM::SetLife(4);
  AdvanceSeconds(900);
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 4);
  AdvanceSeconds(1);
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  EXPECT_FALSE(DM::NotifyAllLife());
}

TEST_F(GRIVLivesTest, RegenerationGrantsWholePeriodsAndKeepsTheRemainder) {
  StoreLives(2, now() - 2000 * kSecond);
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 4);
  EXPECT_EQ(DM::TimeRecruitTicks(), now() - 200 * kSecond);
  EXPECT_EQ(DM::TimeRecruitDurationInSeconds(), 200);  // the countdown shows 11:40
}

TEST_F(GRIVLivesTest, LivesRegenerateWhileTheGameIsClosed) {
  StoreLives(3, now() - 10 * kSecond);
  AdvanceSeconds(3 * 3600);
  Restart();
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
}

TEST_F(GRIVLivesTest, AClockSetBackRegeneratesNothing) {
  StoreLives(1, now() + 5000 * kSecond);
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 1);
  EXPECT_EQ(DM::TimeRecruitDurationInSeconds(), 0);
  EXPECT_EQ(DM::TimeRecruitDurationInTicks(), 0);
}

TEST_F(GRIVLivesTest, AnUnreadableOrNegativeTimerReadsAsStopped) {
  for (const char* text : {"soon", "-42", "", "99999999999999999999999"}) {
    store().SetInt("KEY_LIFE", 2);
    store().SetString("KEY_LIFE_RECUIT", text);
    store().Save();
    Restart();
    EXPECT_EQ(DM::TimeRecruitTicks(), 0) << text;
  }
}

TEST_F(GRIVLivesTest, FullLivesOnLoadClearAStaleTimer) {
  StoreLives(5, now() - kSecond);
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  Restart();
  EXPECT_EQ(store().GetString("KEY_LIFE_RECUIT", ""), "0");
}

TEST_F(GRIVLivesTest, TheFullLivesNotificationIsDueWhenTheLastLifeReturns) {
  StoreLives(3, now() - 100 * kSecond);
  EXPECT_EQ(DM::TimeRecruitAllLifeTickNotify(), 1700 * kSecond);
  StoreLives(5, 0);
  EXPECT_EQ(DM::TimeRecruitAllLifeTickNotify(), 0);
}

TEST(GRIVSpanTime, WholeSecondsBetweenTicksTruncatedTowardZero) {
  struct Case {
    std::int64_t start, end, seconds;
  };
  for (const Case& c : std::vector<Case>{{0, 15'000'000, 1},
                                         {1000, 1000, 0},
                                         {15'000'000, 0, -1},
                                         {0, 9'999'999, 0},
                                         {638'000'000'000'000'000, 638'000'036'000'000'000, 3600}}) {
    EXPECT_EQ(GRIVSpanTime::ParseTimeSeconds(c.start, c.end), c.seconds) << c.start << " .. " << c.end;
  }
}

}  // namespace
}  // namespace orv
