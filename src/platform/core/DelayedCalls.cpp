#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace orv {

bool DelayedCalls::Matches(const Call& call, const Component& owner) const {
  return call.owner.get() == &owner;
}

void DelayedCalls::Invoke(Component& owner, std::string_view name, float delay, float period) {
  calls_.push_back(Call{Ref<Component>(owner), std::string(name), time_.time + std::max(0.0f, delay),
                        std::max(0.0f, period), nextId_++});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return Matches(c, owner) && c.name == name; });
}

void DelayedCalls::CancelAll(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return Matches(c, owner); });
}

bool DelayedCalls::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return Matches(c, owner) && c.name == name; });
}

bool DelayedCalls::IsInvoking(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return Matches(c, owner); });
}

void DelayedCalls::RunDue() {
  std::erase_if(calls_, [](const Call& c) { return !c.owner; });
  // Calls scheduled from inside this phase wait for the next frame, so a method that invokes itself with no
  // delay cannot spin here.
  const std::uint64_t firstNew = nextId_;
  for (;;) {
    // The earliest due call; ties go to the call scheduled first.
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->due > time_.time || it->id >= firstNew || !it->owner) continue;
      if (next == calls_.end() || it->due < next->due || (it->due == next->due && it->id < next->id))
        next = it;
    }
    if (next == calls_.end()) return;
    Call call = *next;
    if (call.period > 0) {
      next->due += call.period;
    } else {
      calls_.erase(next);
    }
    // The call may cancel or schedule calls, or deactivate its own object.
    call.owner->CallInvokable(call.name);
  }
}

}  // namespace orv
