/*
 * Turns SIGTERM and SIGINT into a flag that the run has to poll through Requested() once Install()
 * has been called.
 */
#include "platform/device/TerminationSignals.h"

#include <csignal>

namespace orv {

namespace {

// A type the handler can write in one piece, even in the middle of a read.
volatile std::sig_atomic_t requested = 0;

extern "C" void OnTerminationSignal(int /*signal*/) {
  requested = 1;
}

}  // namespace

void TerminationSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TerminationSignals::Requested() {
  return requested != 0;
}

void TerminationSignals::Clear() {
  requested = 0;
}

}  // namespace orv
