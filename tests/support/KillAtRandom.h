#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace orv::test {

struct KilledChild {
  bool killed = false;    // ended by the SIGKILL, not by itself
  int lastReported = -1;  // the last progress number the child reported, or the caller's `none`
};

// Runs `work` in a forked child, which reports progress numbers (ints) through the pipe end it is given and
// runs until it is killed; lets `waitFor` numbers arrive, waits a random moment of up to 3 ms more, kills the
// child with SIGKILL and returns the last number it reported. Durability tests then check that everything the
// child had reported as done survived.
inline KilledChild KillAfterReports(const std::function<void(int report)>& work, int waitFor,
                                    std::mt19937& random, int none = -1) {
  KilledChild result{.lastReported = none};
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    work(pipeEnds[1]);
    _exit(1);
  }
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return result;
  }
  for (int reported;
       result.lastReported < waitFor && read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;)
    result.lastReported = reported;
  std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  for (int reported; read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;)
    result.lastReported = reported;
  close(pipeEnds[0]);
  return result;
}

}  // namespace orv::test
