/*
 * Checks how lives are spent, limited to 0..5 and given back, one for each 900 seconds counted
 * from a stored timer start. The rule behind most tests is that fewer than five lives need a
 * running timer, because a start of 0 means stopped and no life would return. Tests set up a
 * profile with StoreLives, move the fixture's clock, call UpdateLiveCountRealtime and compare
 * lives and timer. One test kills a writing child process to check that the rule also holds on
 * disk, and the last covers the conversion from ticks to seconds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVSpanTime.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
// Timer starts are in ticks while the periods here are in seconds, so every offset from now() is
// multiplied by this.
constexpr std::int64_t kSecond = DM::TicksInSecond;

class GRIVLivesTest : public test::ProfileFixture {
 protected:
  // Lives and timer as a stored profile would hold them, read by a new process.
  void StoreLives(int life, std::int64_t timerStart) {
    // Lives are an int and the timer start is text, both under plain key names. Writing them past
    // DM allows states that SetLife would not leave behind.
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

// One write of lives: the count before it, the value passed to SetLife, and the expected count,
// timer state and notify flag.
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
    // A start 100 seconds back lets the test tell a timer that kept its start from one that was
    // started anew.
    const std::int64_t earlier = now() - 100 * kSecond;
    // Five lives with a stopped timer is what a fresh profile has already, so only lower counts
    // need storing.
    if (c.before < 5) StoreLives(c.before, earlier);
    DM::SetLife(c.written);
    // From 2 to 1 the start stays at earlier, from 5 to 4 it becomes now(), and from 3 to 7 it is
    // 0. Restarting a running timer would cost the player the time already waited.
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

// The limit is strict: at exactly 900 seconds nothing comes back, at 901 the life does. As it is
// the fifth one, the timer stops and the notify flag is cleared.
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

// 2000 seconds are two periods of 900 and 200 left over. Lives go from 2 to 4 and the start moves
// to 200 seconds ago, so the time already waited for the next life is not lost.
TEST_F(GRIVLivesTest, RegenerationGrantsWholePeriodsAndKeepsTheRemainder) {
  StoreLives(2, now() - 2000 * kSecond);
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 4);
  EXPECT_EQ(DM::TimeRecruitTicks(), now() - 200 * kSecond);
  EXPECT_EQ(DM::TimeRecruitDurationInSeconds(), 200);  // the countdown shows 11:40
}

// Three hours and ten seconds hold twelve periods, but lives stop at 5 and the timer stops with
// them.
TEST_F(GRIVLivesTest, LivesRegenerateWhileTheGameIsClosed) {
  StoreLives(3, now() - 10 * kSecond);
  AdvanceSeconds(3 * 3600);
  Restart();
  DM::UpdateLiveCountRealtime();
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
}

// Timers that would never give a life back, as a start-up of the game finds them.
TEST_F(GRIVLivesTest, AStartUpMendsTimersThatWouldFreezeRegeneration) {
  // The first factor is 64 bits wide because the product, 2,207,520,000, does not fit a 32-bit
  // int.
  constexpr std::int64_t kSeventyYears = std::int64_t{70} * 365 * 24 * 3600;
  struct Case {
    const char* what;
    int life;
    std::int64_t startFromNow;  // seconds; a start of 0 ticks is a stopped timer
    bool stopped;
    int lifeAfterStartUp;
    int lifeAfter901Seconds;
  };
  // A stopped timer and a start in the future are both set to now, without giving a life. A start
  // far in the past counts as a long wait and fills all five.
  for (const Case& c : std::vector<Case>{
           {"lives 3 with the timer stopped", 3, 0, true, 3, 4},
           {"a start in the future", 1, 5000, false, 1, 2},
           {"a start 70 years back", 0, -kSeventyYears, false, 5, 5},
       }) {
    StartFresh();
    StoreLives(c.life, c.stopped ? 0 : now() + c.startFromNow * kSecond);
    DM::UpdateLiveCountRealtime();
    EXPECT_EQ(DM::Life(), c.lifeAfterStartUp) << c.what;
    // Regenerating from now (or already full, the timer stopped).
    EXPECT_EQ(DM::TimeRecruitTicks(), c.lifeAfterStartUp < 5 ? now() : 0) << c.what;
    // One second past a period, so a mended timer must give exactly one life: 3 becomes 4 and 1
    // becomes 2, while a full count stays at 5.
    AdvanceSeconds(901);
    DM::UpdateLiveCountRealtime();
    EXPECT_EQ(DM::Life(), c.lifeAfter901Seconds) << c.what;
  }
}

TEST_F(GRIVLivesTest, TheCountdownOfATimerStarted70YearsAgoIsNotNegative) {
  StoreLives(4, now() - std::int64_t{70} * 365 * 24 * 3600 * kSecond);
  EXPECT_GT(DM::TimeRecruitDurationInSeconds(), std::int64_t{70} * 365 * 24 * 3600 - 1);
  // The missing life was due 900 seconds after the start, long ago, so the time left until all
  // lives are back is negative.
  EXPECT_LT(DM::TimeRecruitAllLifeTickNotify(), 0);
}

// The writing child: lives spent and filled again, over and over, until it is killed.
[[noreturn]] void SpendAndFillUntilKilled(const std::filesystem::path& file, int report) {
  alarm(30);  // never outlive a broken test
  Settings::Use(SqliteSettingsStore::Open(file));
  for (int i = 0;; ++i) {
    // Alternates between starting the timer (4 lives) and stopping it (5 lives), so each pass
    // changes both keys.
    DM::SetLife(i % 2 == 0 ? 4 : 5);
    // Reports once 21 writes are done, so the parent kills a child that is really writing. _exit
    // leaves without running the exit handlers copied from the parent.
    if (i == 20 && write(report, "w", 1) != 1) _exit(1);
  }
}

TEST_F(GRIVLivesTest, AKillBetweenWritesNeverLeavesLivesBelowFiveWithTheTimerStopped) {
  // A fixed seed gives the same series of delays on each run.
  std::mt19937 random(17);
  for (int round = 0; round < 40; ++round) {
    StartFresh();
    ForgetClassState();
    // An SQLite connection must not be carried across a fork, so it is closed before the child is
    // made.
    Settings::Close();  // the child opens its own connection
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SpendAndFillUntilKilled(storeFile(), pipeEnds[1]);
    }
    // The parent gives up its own write end. Otherwise a child that died early would leave the
    // read below waiting forever, where now it returns 0 and fails the assertion.
    close(pipeEnds[1]);
    char written = 0;
    ASSERT_EQ(read(pipeEnds[0], &written, 1), 1) << "round " << round;
    // Waits up to 4999 microseconds, so the rounds stop the child at different points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    // Confirms that the child ended by a signal and did not leave early through _exit.
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    // What the disk holds, before anything of the game reads (and mends) it.
    Restart();
    const int life = store().GetInt("KEY_LIFE", 5);
    const std::string timer = store().GetString("KEY_LIFE_RECUIT", "0");
    // Only this direction matters: five lives with a timer still set is harmless, since loading
    // clears it.
    if (life < 5) {
      EXPECT_NE(timer, "0") << "round " << round << ": " << life << " lives with the timer stopped";
    }
  }
}

TEST_F(GRIVLivesTest, AnUnreadableOrNegativeTimerReadsAsStopped) {
  // Neither text, a negative number, an empty string nor a number too large for 64 bits may be
  // taken as a start.
  for (const char* text : {"soon", "-42", "", "99999999999999999999999"}) {
    store().SetInt("KEY_LIFE", 2);
    store().SetString("KEY_LIFE_RECUIT", text);
    store().Save();
    Restart();
    EXPECT_EQ(DM::TimeRecruitTicks(), 0) << text;
  }
}

// Loading writes the correction back as well: after another restart the store itself holds "0",
// though the test never asks for a save.
TEST_F(GRIVLivesTest, FullLivesOnLoadClearAStaleTimer) {
  StoreLives(5, now() - kSecond);
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  Restart();
  EXPECT_EQ(store().GetString("KEY_LIFE_RECUIT", ""), "0");
}

TEST_F(GRIVLivesTest, TheFullLivesNotificationIsDueWhenTheLastLifeReturns) {
  StoreLives(3, now() - 100 * kSecond);
  // Two missing lives take 1800 seconds and 100 have passed, which leaves 1700. The answer is a
  // span in ticks from now, not a point in time.
  EXPECT_EQ(DM::TimeRecruitAllLifeTickNotify(), 1700 * kSecond);
  StoreLives(5, 0);
  EXPECT_EQ(DM::TimeRecruitAllLifeTickNotify(), 0);
}

TEST(GRIVSpanTime, WholeSecondsBetweenTicksTruncatedTowardZero) {
  struct Case {
    std::int64_t start, end, seconds;
  };
  // Half seconds are cut towards zero: 1.5 gives 1 and -1.5 gives -1, where rounding down would
  // give -2.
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
