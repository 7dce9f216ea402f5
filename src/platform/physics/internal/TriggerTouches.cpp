#include "platform/physics/internal/TriggerTouches.h"

#include <functional>

#include "platform/physics/internal/State.h"

namespace orv::detail {

void TriggerTouches::Found(FixtureSlot& a, FixtureSlot& b) {
  const Touch touch = std::less<FixtureSlot*>()(&a, &b) ? Touch{&a, &b} : Touch{&b, &a};
  bool added = false;
  std::uint32_t& place = passes_.FindOrAdd(touch, added);
  if (!added) again_[place] = 1;  // the pairs in the table were all found by the last pass
  place = static_cast<std::uint32_t>(found_.size());
  found_.push_back(touch);
  if (added) began_.push_back(touch);
}

void TriggerTouches::Finish() {
  // With nothing new and as many pairs as before, every pair of the last pass was found again.
  if (!began_.empty() || found_.size() != live_) {
    for (std::size_t i = 0; i < touches_.size(); ++i) {
      const Touch& touch = touches_[i];
      if (again_[i] || !touch.a) continue;
      passes_.Remove(touch);
      End(touch);
    }
    for (const Touch& touch : began_) Begin(touch);
    began_.clear();
  }
  std::swap(touches_, found_);
  found_.clear();
  live_ = touches_.size();
  again_.assign(touches_.size(), 0);
}

// The pair's place in the list stays (cleared), so that the places the table keeps stay right.
void TriggerTouches::Forget(const FixtureSlot& slot) {
  if (slot.touches == 0) return;
  for (Touch& touch : touches_) {
    if (touch.a != &slot && touch.b != &slot) continue;
    passes_.Remove(touch);
    End(touch);
    touch = {};
    --live_;
    if (slot.touches == 0) return;
  }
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
