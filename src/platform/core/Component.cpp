/*
 * Carries out the component side of the lifecycle: switching on and off, membership in the
 * engine's per-kind lists, and the requests for routines and delayed calls, which it checks and
 * passes to the engine's schedulers. Everything reaches the engine through gameObject_, so these
 * methods need a component that is already attached to an object.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace orv {

// Grows the table just far enough for the pair and marks new cells -1. For made 5 and wanted 9 in
// an empty table, that gives six rows, the last with ten cells. The reference holds only until
// that row grows again.
signed char& Component::MakeKnownKind(std::size_t made, std::size_t wanted) {
  if (knownKinds_.size() <= made) knownKinds_.resize(made + 1);
  std::vector<signed char>& row = knownKinds_[made];
  if (row.size() <= wanted) row.resize(wanted + 1, -1);
  return row[wanted];
}

// The engine's lists hold raw pointers, so a component still listed must leave them before it
// dies.
Component::~Component() {
  SetListed(false);
}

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
  // The new flag is kept even when no hook runs; a component not yet awake has it read after its
  // Awake.
  if (!awakened_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    Enable();
    engine().QueueStart(*this);
  } else {
    Disable();
  }
}

void Component::Enable() {
  SetListed(true);
  OnEnable();
}

// The reverse of Enable: the component is still listed while OnDisable runs.
void Component::Disable() {
  OnDisable();
  SetListed(false);
}

// The position is a placeholder until SetListed puts the component into the list.
void Component::ListIn(std::size_t list) {
  listings_.push_back({list, 0});
}

// Removal takes constant time but does not keep the list's order. Taking A out of [A, B, C] moves
// C to position 0, giving [C, B], and C's own listing must then be set from 2 to 0, or its later
// removal would overwrite the wrong element.
void Component::SetListed(bool listed) {
  if (listed_ == listed || listings_.empty()) return;
  listed_ = listed;
  auto& lists = engine().listed_;
  for (Listing& listing : listings_) {
    if (lists.size() <= listing.list) lists.resize(listing.list + 1);
    std::vector<Component*>& list = lists[listing.list];
    if (listed) {
      listing.position = list.size();
      list.push_back(this);
      continue;
    }
    // Swap the last one into this one's place.
    Component* last = list.back();
    list[listing.position] = last;
    list.pop_back();
    if (last == this) continue;
    for (Listing& moved : last->listings_) {
      if (moved.list == listing.list) moved.position = listing.position;
    }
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
  // Works on a copy, so the loop stays valid if a stop removes states from routines_ through
  // ForgetRoutine.
  const auto all = routines_;
  for (const auto& state : all) engine().routines().Stop(state);
}

void Component::ForgetRoutine(const RoutineState& state) {
  std::erase_if(routines_, [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
}

void Component::Invoke(std::string_view name, float delay) {
  // A period of 0 marks a call that runs once.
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
