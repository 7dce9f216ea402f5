#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace orv {

class Component;

// Runs the engine's routines: starts them, queues them by what they wait for and resumes them when it is due.
// A wait that begins in a frame is never satisfied in that same frame's routine phase, so a routine that
// waits again at once resumes no more than once per frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait; the owner keeps it alive until it ends or is stopped.
  std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
  // Stops a routine. One that is running right now (stopping itself) is destroyed once it next suspends.
  void Stop(const std::shared_ptr<RoutineState>& state);

  // Called by the awaitables when a routine begins a wait; timed waits last `seconds` from now.
  void Enqueue(RoutineState& state, double seconds);

  // The routine phase of a frame: due timed waits, next-frame waits and conditions that hold.
  void RunDue();
  // After each physics step.
  void RunFixedStep();

  std::size_t waitingCount() const;

 private:
  struct Entry {
    double until;
    std::uint64_t order;
    std::uint64_t serial;
    std::weak_ptr<RoutineState> state;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.until != b.until ? a.until > b.until : a.order > b.order;
    }
  };
  using TimedQueue = std::priority_queue<Entry, std::vector<Entry>, Later>;

  void Resume(const std::shared_ptr<RoutineState>& state);
  std::shared_ptr<RoutineState> Current(const Entry& entry) const;
  void RunTimed(TimedQueue& queue, double now);
  // The wait lists are swapped out while they run; their memory goes round instead of being made anew.
  std::vector<Entry> TakeSpare();
  void GiveBack(std::vector<Entry>& list);

  const Time& time_;
  std::uint64_t nextOrder_ = 0;
  TimedQueue scaled_;
  TimedQueue real_;
  std::vector<Entry> nextFrame_;
  std::vector<Entry> nextFixedStep_;
  std::vector<Entry> until_;
  std::vector<Entry> spare_;  // empty
};

}  // namespace orv
