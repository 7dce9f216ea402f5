#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/notifications/ReminderTimer.h"

namespace orv {

// A ReminderTimer kept by the user's service manager: a transient user timer (systemd-run --user) that runs
// `<game> notify --due --data-dir <folder>` when it fires, so that a reminder shows while the game is closed.
// The units are named after the data folder, so two folders keep two timers and one folder never has two.
// A run of the timer's own service cannot start a unit of its own name, so each folder has two names, and a
// timer is armed under the one whose service is not running this process.
// Where no user manager runs (no systemd-run, no session), Arm says false and logs it once; the game then
// shows the reminders that fell due while it was closed at its next start.
class SystemdUserTimer final : public ReminderTimer {
 public:
  // `game`: the executable the timer runs (its absolute path); `runningUnit`: the service unit this process
  // runs in, if any (RunningServiceUnit()).
  SystemdUserTimer(std::filesystem::path game, std::filesystem::path dataFolder,
                   std::string runningUnit = RunningServiceUnit());

  bool Arm(std::int64_t seconds) override;
  void Disarm() override;

  // The folder's two unit names, without their ".timer"/".service" ends: "orvello-reminder-<16 hex digits>"
  // and the same with "-b".
  static std::vector<std::string> UnitNames(const std::filesystem::path& dataFolder);
  // The name of the systemd service unit this process runs in ("x.service" -> "x"), from /proc/self/cgroup;
  // empty when it runs in none.
  static std::string RunningServiceUnit();

 private:
  // The user manager looks reachable: a runtime folder or a session bus in the environment.
  static bool SessionPresent();
  void NoteOnce(const std::string& why);

  std::filesystem::path game_;
  std::filesystem::path dataFolder_;
  std::vector<std::string> units_;
  std::string runningUnit_;
  bool noted_ = false;
};

}  // namespace orv
