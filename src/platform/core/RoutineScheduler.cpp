/*
 * Drives routines through a cycle: Start runs one to its first wait, the awaitable calls Enqueue,
 * and a later RunDue or RunFixedStep finds the entry due and calls Resume. Queues hold weak
 * references, so they never keep a routine alive; its owner does. Stopping leaves entries in
 * place, and Current filters them out when they come up.
 */
#include "platform/core/RoutineScheduler.h"

#include <utility>

#include "platform/core/Component.h"

namespace orv {

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return nullptr;
  auto state = std::make_shared<RoutineState>();
  Routine::Handle handle = routine.Release();
  handle.promise().state = state.get();
  state->root = handle;
  state->leaf = handle;
  state->owner = &owner;
  state->scheduler = this;
  // Must precede Resume: a routine that finishes without waiting is stopped inside that call,
  // which asks the owner to forget it.
  owner.routines_.push_back(state);
  Resume(state);
  return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->stopped) return;
  state->stopped = true;
  // Dropping the owner's reference destroys the frame, unless Resume still holds it (the routine stopped
  // itself); then the frame goes when Resume returns.
  if (state->owner) state->owner->ForgetRoutine(*state);
}

void RoutineScheduler::Enqueue(RoutineState& state, double seconds) {
  state.frame = time_.frameCount;
  // Outdates entries queued for earlier waits. The order number beside it breaks ties, so two
  // waits ending at 5.0 resume in the order they began.
  ++state.waitSerial;
  Entry entry{0, nextOrder_++, state.waitSerial, state.weak_from_this()};
  switch (state.wait) {
    case RoutineWait::ScaledTime:
      entry.until = state.until = time_.time + seconds;
      scaled_.push(std::move(entry));
      break;
    case RoutineWait::RealTime:
      entry.until = state.until = time_.unscaledTime + seconds;
      real_.push(std::move(entry));
      break;
    case RoutineWait::NextFrame:
      nextFrame_.push_back(std::move(entry));
      break;
    case RoutineWait::NextFixedStep:
      nextFixedStep_.push_back(std::move(entry));
      break;
    case RoutineWait::Until:
      until_.push_back(std::move(entry));
      break;
    case RoutineWait::None:
      break;
  }
}

std::shared_ptr<RoutineState> RoutineScheduler::Current(const Entry& entry) const {
  auto state = entry.state.lock();
  if (!state || state->stopped || state->done || state->waitSerial != entry.serial) return nullptr;
  return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  // The routine may stop itself while running, which drops the owner's reference; this copy keeps
  // its frame from being destroyed under it.
  std::shared_ptr<RoutineState> keepAlive = state;
  state->wait = RoutineWait::None;
  state->predicate = nullptr;
  state->running = true;
  state->leaf.resume();
  state->running = false;
  if (state->done && !state->stopped) Stop(state);
}

void RoutineScheduler::RunTimed(TimedQueue& queue, double now) {
  // Entries begun this frame are set aside until the loop ends. Pushed straight back, a
  // zero-second wait would be on top and due again, and the loop would not finish.
  std::vector<Entry> notYet;
  while (!queue.empty() && queue.top().until <= now) {
    Entry entry = queue.top();
    queue.pop();
    auto state = Current(entry);
    if (!state) continue;
    if (state->frame >= time_.frameCount) {
      notYet.push_back(std::move(entry));
      continue;
    }
    Resume(state);
  }
  for (auto& entry : notYet) queue.push(std::move(entry));
}

void RoutineScheduler::RunDue() {
  RunTimed(scaled_, time_.time);
  RunTimed(real_, time_.unscaledTime);

  // Swapped out because resumed routines append new waits to the member list, which would
  // invalidate this iteration.
  std::vector<Entry> frameWaits = std::exchange(nextFrame_, TakeSpare());
  for (auto& entry : frameWaits) {
    auto state = Current(entry);
    if (!state) continue;
    if (state->frame >= time_.frameCount) {
      nextFrame_.push_back(std::move(entry));
    } else {
      Resume(state);
    }
  }

  GiveBack(frameWaits);

  std::vector<Entry> conditions = std::exchange(until_, TakeSpare());
  for (auto& entry : conditions) {
    auto state = Current(entry);
    if (!state) continue;
    // The frame test comes first, so a predicate is not called in the frame its wait began.
    if (state->frame >= time_.frameCount || !state->predicate()) {
      until_.push_back(std::move(entry));
    } else {
      Resume(state);
    }
  }
  GiveBack(conditions);
}

void RoutineScheduler::RunFixedStep() {
  // Needs no frame check: a wait begun during this pass goes into the fresh list and is met at the
  // next step.
  std::vector<Entry> waits = std::exchange(nextFixedStep_, TakeSpare());
  for (auto& entry : waits) {
    if (auto state = Current(entry)) Resume(state);
  }
  GiveBack(waits);
}

std::vector<RoutineScheduler::Entry> RoutineScheduler::TakeSpare() {
  return std::exchange(spare_, {});
}

void RoutineScheduler::GiveBack(std::vector<Entry>& list) {
  list.clear();
  // Only the larger buffer is kept, so the spare's capacity settles at the biggest list returned.
  if (list.capacity() > spare_.capacity()) spare_ = std::move(list);
}

// Counts queue entries, including those of stopped routines not yet discarded.
std::size_t RoutineScheduler::waitingCount() const {
  return scaled_.size() + real_.size() + nextFrame_.size() + nextFixedStep_.size() + until_.size();
}

}  // namespace orv
