#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace orv {

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

Engine& Component::engine() const {
  return gameObject_->engine();
}

const Time& Component::time() const {
  return engine().time();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awakened_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    OnEnable();
    engine().QueueStart(*this);
  } else {
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroyPending_) {
    Log::Warn() << "routine not started: object \"" << gameObject_->name() << "\" is inactive";
    return {};
  }
  return RoutineHandle(engine().routines().Start(*this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (auto state = handle.lock()) engine().routines().Stop(state);
  handle.reset();
}

void Component::StopAllRoutines() {
  const auto all = routines_;
  for (const auto& state : all) engine().routines().Stop(state);
}

void Component::ForgetRoutine(const RoutineState& state) {
  std::erase_if(routines_, [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
}

void Component::Invoke(std::string_view name, float delay) {
  InvokeRepeating(name, delay, 0);
}

void Component::InvokeRepeating(std::string_view name, float delay, float period) {
  if (!invokables_.contains(std::string(name))) {
    Log::Error() << "no method \"" << name << "\" registered for delayed calls on \"" << gameObject_->name()
                 << "\"";
    return;
  }
  if (!gameObject_->activeInHierarchy() || destroyPending_) {
    Log::Warn() << "delayed call \"" << name << "\" not scheduled: object \"" << gameObject_->name()
                << "\" is inactive";
    return;
  }
  engine().delayedCalls().Invoke(*this, name, delay, period);
}

void Component::CancelInvoke(std::string_view name) {
  engine().delayedCalls().Cancel(*this, name);
}

void Component::CancelInvoke() {
  engine().delayedCalls().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
  return engine().delayedCalls().IsInvoking(*this, name);
}

bool Component::IsInvoking() const {
  return engine().delayedCalls().IsInvoking(*this);
}

void Component::CallInvokable(const std::string& name) {
  auto it = invokables_.find(name);
  if (it != invokables_.end()) it->second();
}

}  // namespace orv
