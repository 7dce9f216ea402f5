#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>

namespace orv {

// `orvello notify --due`: what the user's service manager runs when a reminder falls due while the game is
// closed. It shows the reminders of the data folder that are due now on the desktop (the lives one only if
// the lives are full), keeps the schedule (shown, repeats moved on) and arms the timer for the next one, as
// the game does when it quits. A game running on the folder shows its reminders itself: the caller checks
// the folder's lock first.
class NotifyCommand {
 public:
  explicit NotifyCommand(CLI::App& app);

  bool chosen() const { return notify_->parsed(); }
  // Runs on the data folder, whose lock the caller holds; returns the exit status.
  int Run(std::ostream& out) const;

 private:
  CLI::App* notify_;
  bool due_ = false;
};

}  // namespace orv
