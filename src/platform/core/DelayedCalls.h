#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace orv {

class Component;

// Calls of a component's methods by their registered names, once after a delay or repeatedly, on scaled time.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  void Invoke(Component& owner, std::string_view name, float delay, float period);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;

  // The delayed-call phase of a frame: runs every call that is due, earliest first. A repeating call due
  // several times over (a long frame) runs once per period that has passed.
  void RunDue();

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due;
    float period;  // 0: once
    std::uint64_t id;
  };
  bool Matches(const Call& call, const Component& owner) const;

  const Time& time_;
  std::uint64_t nextId_ = 0;
  std::vector<Call> calls_;
};

}  // namespace orv
