/*
 * Passes callbacks from posting threads to the caller of Run, with one mutex guarding the list.
 */
#include "platform/services/CallbackQueue.h"

#include <utility>

namespace orv {

void CallbackQueue::Post(std::function<void()> callback) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

void CallbackQueue::Run() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    // Callbacks run after the lock is released, so they can call Post without deadlock.
    due.swap(pending_);
  }
  for (auto& callback : due) {
    if (callback) callback();
  }
}

std::size_t CallbackQueue::pending() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace orv
