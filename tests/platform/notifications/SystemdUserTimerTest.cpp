/*
 * Checks how a reminder becomes a systemd user timer by comparing the commands that a fake systemd
 * recorded. Each data folder has two unit names derived from its path, and Arm stops the timers of
 * both before it starts one, so a folder has at most one timer waiting. The second name serves a
 * process that itself runs under the first.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/notifications/SystemdUserTimer.h"
#include "support/FakeSystemd.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

using test::ScopedEnv;

class SystemdUserTimerTest : public ::testing::Test {
 protected:
  test::FakeSystemd systemd_;
  test::TempFolder data_;
};

// Builds the expected record of stopping the units in order: one argument to a line and --- after
// each command, so an argument with spaces in it still shows as one.
std::string Stops(const std::vector<std::string>& units) {
  std::string calls;
  for (const std::string& unit : units) calls += "systemctl\n--user\nstop\n" + unit + ".timer\n---\n";
  return calls;
}

TEST_F(SystemdUserTimerTest, ArmStopsTheFoldersTimersAndStartsOneThatRunsNotifyOnTheFolder) {
  // Spaces and both kinds of quotes must reach notify as a single argument, just as they stand.
  const auto folder = data_ / "my \"reminders\" folder's";
  std::filesystem::create_directories(folder);
  const auto units = SystemdUserTimer::UnitNames(folder);
  ASSERT_EQ(units.size(), 2u);
  EXPECT_TRUE(std::regex_match(units[0], std::regex("orvello-reminder-[0-9a-f]{16}")));
  EXPECT_EQ(units[1], units[0] + "-b");

  SystemdUserTimer timer("/opt/orvello game/orvello", folder, "");
  EXPECT_TRUE(timer.Arm(3600));
  EXPECT_EQ(systemd_.Calls(),
            Stops(units) + "systemd-run\n--user\n--collect\n--on-active=3600\n--unit=" + units[0] +
                "\n--timer-property=AccuracySec=1min\n/opt/orvello game/orvello\nnotify\n--due\n"
                "--data-dir\n" +
                folder.string() + "\n---\n");
}

TEST_F(SystemdUserTimerTest, ArmingAgainReplacesTheTimerAndDisarmStopsIt) {
  SystemdUserTimer timer("/usr/games/orvello", data_.path(), "");
  const auto units = SystemdUserTimer::UnitNames(data_.path());
  ASSERT_TRUE(timer.Arm(60));
  ASSERT_TRUE(timer.Arm(86400));
  timer.Disarm();
  const std::string calls = systemd_.Calls();
  // Each arm first stops what was armed before; the second starts the same unit again.
  const std::string start = "systemd-run\n--user\n--collect\n--on-active=";
  // Position 0 means that nothing was run before the first stops.
  EXPECT_EQ(calls.find(Stops(units) + start + "60\n"), 0u) << calls;
  EXPECT_NE(calls.find(Stops(units) + start + "86400\n--unit=" + units[0] + "\n"), std::string::npos)
      << calls;
  // The record ends with Disarm's stops of both names, with no start after them.
  EXPECT_TRUE(calls.ends_with("---\n" + Stops(units))) << calls;
}

TEST_F(SystemdUserTimerTest, TheSameFolderNamedTwoWaysHasOneNameAndOtherFoldersOthers) {
  const auto other = data_ / "other";
  std::filesystem::create_directories(other);
  // A detour through .. must lead to the same name, or arming by one spelling would not stop a
  // timer armed by the other.
  EXPECT_EQ(SystemdUserTimer::UnitNames(other),
            SystemdUserTimer::UnitNames(data_ / "other" / ".." / "other"));
  EXPECT_NE(SystemdUserTimer::UnitNames(other)[0], SystemdUserTimer::UnitNames(data_.path())[0]);
}

// The timer's own run cannot start a unit of the name it runs under: it arms the folder's other name.
TEST_F(SystemdUserTimerTest, ARunOfTheTimersServiceArmsTheOtherName) {
  const auto units = SystemdUserTimer::UnitNames(data_.path());
  SystemdUserTimer fromFirst("/usr/games/orvello", data_.path(), units[0]);
  ASSERT_TRUE(fromFirst.Arm(60));
  EXPECT_NE(systemd_.Calls().find("--unit=" + units[1] + "\n"), std::string::npos);
  SystemdUserTimer fromSecond("/usr/games/orvello", data_.path(), units[1]);
  ASSERT_TRUE(fromSecond.Arm(60));
  // The line end matters: the earlier command's unit is this name with -b added, and without the
  // newline the search would find it there.
  EXPECT_NE(systemd_.Calls().find("--unit=" + units[0] + "\n"), std::string::npos);
}

// Arm reports each of these failures through its return value, so the caller can tell that no
// timer is waiting.
TEST_F(SystemdUserTimerTest, WithoutAUserManagerArmSaysFalse) {
  SystemdUserTimer timer("/usr/games/orvello", data_.path(), "");
  systemd_.FailWith("systemd-run", 1);
  EXPECT_FALSE(timer.Arm(60)) << "systemd-run failed";
  {
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    EXPECT_FALSE(timer.Arm(60)) << "no session";
  }
  ScopedEnv noPrograms("PATH", (data_.path()).c_str());
  EXPECT_FALSE(timer.Arm(60)) << "no systemd-run on PATH";
}

}  // namespace
}  // namespace orv
