/*
 * Links coroutine suspension to the scheduler. The routines of one await chain share a
 * RoutineState, whose leaf is the coroutine to resume: awaiting a child moves it down, and a
 * child's end moves it back to the parent. The wait awaitables record the kind of wait there and
 * queue the state.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace orv {

RoutineState::~RoutineState() {
  if (root) root.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) {
    promise.state->leaf = promise.continuation;
    return promise.continuation;
  }
  promise.state->done = true;
  // The root has no parent to continue, so control returns to whoever resumed it; its frame stays
  // suspended until the state is destroyed.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  auto& childPromise = child.handle_.promise();
  childPromise.state = parent.promise().state;
  childPromise.continuation = parent;
  childPromise.state->leaf = child.handle_;
  return child.handle_;
}

namespace {
void BeginWait(Routine::Handle h, RoutineWait wait, double seconds) {
  RoutineState& state = *h.promise().state;
  state.leaf = h;
  state.wait = wait;
  state.scheduler->Enqueue(state, seconds);
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) {
  BeginWait(h, RoutineWait::ScaledTime, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) {
  BeginWait(h, RoutineWait::RealTime, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) {
  BeginWait(h, RoutineWait::NextFrame, 0);
}
void NextFixedStep::await_suspend(Routine::Handle h) {
  BeginWait(h, RoutineWait::NextFixedStep, 0);
}
void WaitUntil::await_suspend(Routine::Handle h) {
  h.promise().state->predicate = std::move(predicate);
  BeginWait(h, RoutineWait::Until, 0);
}

}  // namespace orv
