#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace orv {

class Component;
class RoutineScheduler;

// What a suspended routine waits for.
enum class RoutineWait { None, ScaledTime, RealTime, NextFrame, NextFixedStep, Until };

// Shared by every coroutine of one started routine (the routine and the routines it awaits, innermost last).
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> root;  // owned: destroying it destroys the awaited children too
  std::coroutine_handle<> leaf;  // the coroutine to resume next
  Component* owner = nullptr;
  RoutineScheduler* scheduler = nullptr;
  RoutineWait wait = RoutineWait::None;
  double until = 0;              // absolute time a timed wait ends
  std::int64_t frame = 0;        // frame in which the wait began
  std::uint64_t waitSerial = 0;  // tells current queue entries from stale ones
  std::function<bool()> predicate;
  bool running = false;
  bool stopped = false;
  bool done = false;

  ~RoutineState();
};

// A routine: a coroutine that waits and resumes under the engine's clocks.
//   Routine Blink() { while (true) { Flip(); co_await WaitForSeconds(0.5f); } }
// Started with Component::StartRoutine; awaiting another Routine runs it at once and resumes when it ends.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  // Awaiting a routine from another routine.
  struct Awaiter {
    Routine& child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  Awaiter operator co_await() & noexcept { return Awaiter{*this}; }
  Awaiter operator co_await() && noexcept { return Awaiter{*this}; }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// A handle to a started routine; it reads as finished once the routine ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  explicit operator bool() const { return running(); }
  std::shared_ptr<RoutineState> lock() const { return state_.lock(); }
  void reset() { state_.reset(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
// Base of the engine's awaitables: records the wait on the routine's shared state.
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
  static RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
};
}  // namespace detail

// Waits this many seconds of scaled game time (stands still while timeScale is 0).
struct WaitForSeconds : detail::WaitAwaiter {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h);
};

// Waits this many seconds of real time.
struct WaitForSecondsRealtime : detail::WaitAwaiter {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h);
};

// Resumes in the routine phase of the next frame.
struct NextFrame : detail::WaitAwaiter {
  void await_suspend(Routine::Handle h);
};

// Resumes after the next physics step.
struct NextFixedStep : detail::WaitAwaiter {
  void await_suspend(Routine::Handle h);
};

// Resumes in the first routine phase (from the next frame on) in which the predicate holds.
// g++ 12 destroys a lambda written inside the co_await operand twice when it captures an object with a
// destructor (a Ref, a string): capture only `this` and plain values there, or name the predicate first:
//   std::function<bool()> gone = [target] { return !target; };
//   co_await WaitUntil(gone);
struct WaitUntil : detail::WaitAwaiter {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Routine::Handle h);
};

}  // namespace orv
