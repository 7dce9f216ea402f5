/*
 * Delivers due reminders and arms the timer for the next one, without building an engine. Run sets
 * up LocalNotifications with the same game hooks as AddLocalServices, reads the clock once and
 * uses that one time for the delivery, the hand-over and the closing line.
 */
#include "app/NotifyCommand.h"

#include <ostream>
#include <string>

#include "app/LocalServices.h"
#include "backend/IOManager.h"
#include "platform/device/WallClock.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/SessionBusNotifier.h"

namespace orv {

namespace {

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "next due in 23 h", "next due in 5 min", "no reminder scheduled".
std::string NextText(std::optional<std::int64_t> next, std::int64_t now) {
  if (!next) return "no reminder scheduled";
  // Ticks become whole minutes, and a reminder already overdue counts as 0 rather than a negative
  // time.
  const std::int64_t minutes = std::max<std::int64_t>((*next - now) / (60 * WallClock::kTicksPerSecond), 0);
  // Hours are rounded to the nearest: 89 minutes give 1 h, 90 give 2 h. Below an hour the text
  // never says less than 1 min.
  return minutes >= 60 ? "next due in " + std::to_string((minutes + 30) / 60) + " h"
                       : "next due in " + std::to_string(std::max<std::int64_t>(minutes, 1)) + " min";
}

}  // namespace

NotifyCommand::NotifyCommand(CLI::App& app) {
  notify_ = app.add_subcommand(
      "notify", "show the reminders that fell due while the game is closed (the user's timer runs this)");
  // The flag is required, so Run has no need to look at due_.
  notify_->add_flag("--due", due_, "show the reminders that are due now, then arm the timer for the next one")
      ->required();
  // The timer gives the data folder after the command.
  notify_->fallthrough();
}

int NotifyCommand::Run(std::ostream& out) const {
  LocalNotifications notifications(std::make_unique<SessionBusNotifier>(), UserReminderTimer());
  UseGameReminders(notifications);
  const std::int64_t now = WallClock::NowTicks();
  // Delivery comes before the hand-over, so that the timer is armed from the schedule as delivery
  // leaves it.
  const int shown = notifications.DeliverDue(now);
  const bool armed = notifications.HandOver(now);
  // The lives' check may have brought the lives up to date.
  if (IOManager* store = IOManager::Existing()) store->SaveAll();
  const auto next = notifications.NextDue();
  out << "notify: " << Plural(shown, "reminder", "reminders") << " shown, " << NextText(next, now);
  // Failing to arm the timer is only mentioned in the output; the exit status stays 0.
  if (next && !armed) out << " (no timer of the user's service manager: it shows at the next start)";
  out << "\n";
  return 0;
}

}  // namespace orv
