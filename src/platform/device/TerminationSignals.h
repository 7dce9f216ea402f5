#pragma once

namespace orv {

// SIGTERM and SIGINT as a request to end the run, for runs without a window (a window's run hears them as a
// close of the window). Class-level: a signal handler can only reach process-wide state.
class TerminationSignals {
 public:
  // From now on the two signals set the request instead of ending the process.
  static void Install();
  static bool Requested();
  // Forgets a request (tests).
  static void Clear();
};

}  // namespace orv
