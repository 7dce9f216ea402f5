#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "platform/notifications/SystemdUserTimer.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

// Sets an environment variable for the test and puts the old value back after it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Fake systemd-run and systemctl first on PATH: each appends its name and arguments, one a line, to
// calls.log, and exits with the status in its .status file (0 when there is none).
class SystemdUserTimerTest : public ::testing::Test {
 protected:
  SystemdUserTimerTest()
      : path_("PATH", (bin_.path().string() + ":/usr/bin:/bin").c_str()),
        runtime_("XDG_RUNTIME_DIR", bin_.path().c_str()) {
    for (const char* program : {"systemd-run", "systemctl"}) {
      const auto file = bin_ / program;
      std::ofstream(file) << "#!/bin/sh\n"
                          << "{ echo '" << program << "'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                          << "echo ---; } >> '" << (bin_ / "calls.log").string() << "'\n"
                          << "[ -f \"$0.status\" ] && exit $(cat \"$0.status\")\nexit 0\n";
      chmod(file.c_str(), 0755);
    }
  }
  void FailWith(const char* program, int status) {
    std::ofstream(bin_ / (std::string(program) + ".status")) << status;
  }
  std::string Calls() {
    std::ifstream in(bin_ / "calls.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::TempFolder bin_;
  test::TempFolder data_;
  ScopedEnv path_;
  ScopedEnv runtime_;
};

std::string Stops(const std::vector<std::string>& units) {
  std::string calls;
  for (const std::string& unit : units) calls += "systemctl\n--user\nstop\n" + unit + ".timer\n---\n";
  return calls;
}

TEST_F(SystemdUserTimerTest, ArmStopsTheFoldersTimersAndStartsOneThatRunsNotifyOnTheFolder) {
  const auto folder = data_ / "my \"reminders\" folder's";
  std::filesystem::create_directories(folder);
  const auto units = SystemdUserTimer::UnitNames(folder);
  ASSERT_EQ(units.size(), 2u);
  EXPECT_TRUE(std::regex_match(units[0], std::regex("orvello-reminder-[0-9a-f]{16}")));
  EXPECT_EQ(units[1], units[0] + "-b");

  SystemdUserTimer timer("/opt/orvello game/orvello", folder, "");
  EXPECT_TRUE(timer.Arm(3600));
  EXPECT_EQ(Calls(), Stops(units) + "systemd-run\n--user\n--collect\n--on-active=3600\n--unit=" + units[0] +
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
  const std::string calls = Calls();
  // Each arm first stops what was armed before; the second starts the same unit again.
  const std::string start = "systemd-run\n--user\n--collect\n--on-active=";
  EXPECT_EQ(calls.find(Stops(units) + start + "60\n"), 0u) << calls;
  EXPECT_NE(calls.find(Stops(units) + start + "86400\n--unit=" + units[0] + "\n"), std::string::npos)
      << calls;
  EXPECT_TRUE(calls.ends_with("---\n" + Stops(units))) << calls;
}

TEST_F(SystemdUserTimerTest, TheSameFolderNamedTwoWaysHasOneNameAndOtherFoldersOthers) {
  const auto other = data_ / "other";
  std::filesystem::create_directories(other);
  EXPECT_EQ(SystemdUserTimer::UnitNames(other),
            SystemdUserTimer::UnitNames(data_ / "other" / ".." / "other"));
  EXPECT_NE(SystemdUserTimer::UnitNames(other)[0], SystemdUserTimer::UnitNames(data_.path())[0]);
}

// The timer's own run cannot start a unit of the name it runs under: it arms the folder's other name.
TEST_F(SystemdUserTimerTest, ARunOfTheTimersServiceArmsTheOtherName) {
  const auto units = SystemdUserTimer::UnitNames(data_.path());
  SystemdUserTimer fromFirst("/usr/games/orvello", data_.path(), units[0]);
  ASSERT_TRUE(fromFirst.Arm(60));
  EXPECT_NE(Calls().find("--unit=" + units[1] + "\n"), std::string::npos);
  SystemdUserTimer fromSecond("/usr/games/orvello", data_.path(), units[1]);
  ASSERT_TRUE(fromSecond.Arm(60));
  EXPECT_NE(Calls().find("--unit=" + units[0] + "\n"), std::string::npos);
}

TEST_F(SystemdUserTimerTest, WithoutAUserManagerArmSaysFalse) {
  SystemdUserTimer timer("/usr/games/orvello", data_.path(), "");
  FailWith("systemd-run", 1);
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
