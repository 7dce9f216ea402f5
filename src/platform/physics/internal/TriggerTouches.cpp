#include "platform/physics/internal/TriggerTouches.h"

#include <functional>

#include "platform/physics/internal/State.h"

namespace orv::detail {

std::size_t TriggerTouches::TouchHash::operator()(const Touch& touch) const {
  const auto a = reinterpret_cast<std::uintptr_t>(touch.a);
  const auto b = reinterpret_cast<std::uintptr_t>(touch.b);
  const std::size_t h = a * 0x9e3779b97f4a7c15ULL;
  return h ^ (b + 0x7f4a7c15ULL + (h << 6) + (h >> 2));
}

void TriggerTouches::Found(FixtureSlot& a, FixtureSlot& b) {
  const Touch touch = std::less<FixtureSlot*>()(&a, &b) ? Touch{&a, &b} : Touch{&b, &a};
  auto [it, inserted] = passes_.try_emplace(touch, pass_);
  it->second = pass_;
  found_.push_back(&*it);
  if (inserted) began_.push_back(&*it);
}

void TriggerTouches::Finish() {
  // With nothing new and as many pairs as before, every pair of the last pass was found again.
  if (!began_.empty() || found_.size() != touches_.size()) {
    for (Entry* entry : touches_) {
      if (entry->second == pass_) continue;
      const Touch touch = entry->first;
      passes_.erase(touch);
      End(touch);
    }
    for (Entry* entry : began_) Begin(entry->first);
    began_.clear();
  }
  std::swap(touches_, found_);
  found_.clear();
  ++pass_;
}

void TriggerTouches::Forget(const FixtureSlot& slot) {
  if (slot.touches == 0) return;
  std::size_t kept = 0;
  for (Entry* entry : touches_) {
    const Touch touch = entry->first;
    if (touch.a != &slot && touch.b != &slot) {
      touches_[kept++] = entry;
      continue;
    }
    passes_.erase(touch);
    End(touch);
  }
  touches_.resize(kept);
}

void TriggerTouches::Begin(const Touch& touch) {
  ++touch.a->touches;
  ++touch.b->touches;
  pairs_.Touch(*touch.a->owner, *touch.b->owner, true, nullptr);
}

void TriggerTouches::End(const Touch& touch) {
  --touch.a->touches;
  --touch.b->touches;
  pairs_.Untouch(*touch.a->owner, *touch.b->owner, true);
}

}  // namespace orv::detail
