#include "platform/physics/internal/TriggerTouches.h"

#include <functional>

#include "platform/physics/internal/State.h"

namespace orv::detail {

void TriggerTouches::Found(FixtureSlot& a, FixtureSlot& b) {
  const Touch touch = std::less<FixtureSlot*>()(&a, &b) ? Touch{&a, &b} : Touch{&b, &a};
  bool added = false;
  passes_.FindOrAdd(touch, added) = pass_;
  found_.push_back(touch);
  if (added) began_.push_back(touch);
}

void TriggerTouches::Finish() {
  // With nothing new and as many pairs as before, every pair of the last pass was found again.
  if (!began_.empty() || found_.size() != touches_.size()) {
    for (const Touch& touch : touches_) {
      if (const std::uint64_t* pass = passes_.Find(touch); pass && *pass == pass_) continue;
      passes_.Remove(touch);
      End(touch);
    }
    for (const Touch& touch : began_) Begin(touch);
    began_.clear();
  }
  std::swap(touches_, found_);
  found_.clear();
  ++pass_;
}

void TriggerTouches::Forget(const FixtureSlot& slot) {
  if (slot.touches == 0) return;
  std::size_t kept = 0;
  for (const Touch& touch : touches_) {
    if (touch.a != &slot && touch.b != &slot) {
      touches_[kept++] = touch;
      continue;
    }
    passes_.Remove(touch);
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
