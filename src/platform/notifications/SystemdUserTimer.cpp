/*
 * Turns a delay in seconds into a transient timer of the systemd user manager by running
 * systemd-run, and stops it through systemctl. The constructor resolves the data folder and
 * derives both unit names from its hash, so a later process given the same folder addresses the
 * same timers without any stored state. Arm checks for the program and a session, stops both
 * timers, then starts one under the name this process does not run in. When it cannot, it returns
 * false, and the reason is logged once per object.
 */
#include "platform/notifications/SystemdUserTimer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/device/Programs.h"

namespace orv {

namespace {

// Reminders need not be on the second; a coarse accuracy lets the manager wake the machine less often.
constexpr const char* kAccuracy = "AccuracySec=1min";

// FNV-1a: the same folder gives the same name in every build.
std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  // As unsigned char, bytes above 0x7F are not sign-extended, which would alter the upper bits of
  // the hash where char is signed.
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Relative and symlinked spellings of one folder resolve to one path and so to one pair of units;
// a folder that cannot be resolved is used as given.
std::string FolderKey(const std::filesystem::path& folder) {
  std::error_code error;
  const auto absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
  return (error ? folder : absolute).string();
}

std::string FirstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

}  // namespace

// units_ is computed from dataFolder_, so dataFolder_ must stay declared before it in the class.
SystemdUserTimer::SystemdUserTimer(std::filesystem::path game, std::filesystem::path dataFolder,
                                   std::string runningUnit)
    : game_(std::move(game)),
      dataFolder_(FolderKey(dataFolder)),
      units_(UnitNames(dataFolder_)),
      runningUnit_(std::move(runningUnit)) {}

std::vector<std::string> SystemdUserTimer::UnitNames(const std::filesystem::path& dataFolder) {
  // Room for 16 hex digits and the terminating null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(FolderKey(dataFolder))));
  const std::string name = std::string("orvello-reminder-") + hex;
  return {name, name + "-b"};
}

std::string SystemdUserTimer::RunningServiceUnit() {
  // cgroup v2: "0::/user.slice/user-1000.slice/user@1000.service/app.slice/<unit>.service"
  std::ifstream in("/proc/self/cgroup");
  std::string line;
  std::string unit;
  while (std::getline(in, line)) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole line is the leaf.
    const std::string leaf = line.substr(line.rfind('/') + 1);
    // 8 is the length of ".service": "x.service" gives "x". If several lines match, the last one
    // wins.
    if (leaf.ends_with(".service")) unit = leaf.substr(0, leaf.size() - 8);
  }
  return unit;
}

bool SystemdUserTimer::SessionPresent() {
  for (const char* name : {"XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

void SystemdUserTimer::NoteOnce(const std::string& why) {
  if (noted_) return;
  noted_ = true;
  Log::Info() << "reminders: no timer of the user's service manager (" << why
              << "); reminders due while the game is closed show at its next start";
}

bool SystemdUserTimer::Arm(std::int64_t seconds) {
  const auto run = Programs::Find("systemd-run");
  if (!run) {
    NoteOnce("no systemd-run on PATH");
    return false;
  }
  if (!SessionPresent()) {
    NoteOnce("no user session");
    return false;
  }
  // An earlier timer may run under either name, so both are stopped first; otherwise the folder
  // could end up with two.
  Disarm();
  // Running in units_[0] picks index 1, the "-b" name; running in units_[1], in another service or
  // in none picks index 0.
  const std::string& unit = units_[runningUnit_ == units_[0] ? 1 : 0];
  const Programs::Result result =
      Programs::Run({run->string(), "--user", "--collect",
                     "--on-active=" + std::to_string(std::max<std::int64_t>(seconds, 1)), "--unit=" + unit,
                     std::string("--timer-property=") + kAccuracy, game_.string(), "notify", "--due",
                     "--data-dir", dataFolder_.string()});
  if (result.status != 0) {
    NoteOnce("systemd-run: " + FirstLine(result.output));
    return false;
  }
  Log::Info() << "reminders: " << unit << ".timer fires in " << seconds << " s";
  return true;
}

// Stops only the .timer units, so a service that is running this very process is not stopped with
// them.
void SystemdUserTimer::Disarm() {
  const auto control = Programs::Find("systemctl");
  if (!control || !SessionPresent()) return;
  // A timer that is not loaded (never armed, or gone after it fired) is nothing to stop.
  for (const std::string& unit : units_)
    Programs::Run({control->string(), "--user", "stop", unit + ".timer"});
}

}  // namespace orv
