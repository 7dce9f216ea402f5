#include "platform/physics/internal/TriggerTouches.h"

#include <algorithm>
#include <functional>

#include "platform/physics/internal/State.h"

namespace orv::detail {

void TriggerTouches::Found(FixtureSlot& a, FixtureSlot& b) {
  found_.push_back(std::less<FixtureSlot*>()(&a, &b) ? Touch{&a, &b} : Touch{&b, &a});
}

void TriggerTouches::Finish() {
  if (found_ == touches_) {  // the usual case: nothing began or ended
    found_.clear();
    return;
  }
  // Events follow the order of discovery, which does not depend on where things sit in memory.
  sortedNow_ = found_;
  std::sort(sortedNow_.begin(), sortedNow_.end());
  std::swap(touches_, found_);
  for (const Touch& touch : found_) {
    if (!std::binary_search(sortedNow_.begin(), sortedNow_.end(), touch)) End(touch);
  }
  for (const Touch& touch : touches_) {
    if (!std::binary_search(sorted_.begin(), sorted_.end(), touch)) {
      pairs_.Touch(*touch.a->owner, *touch.b->owner, true, nullptr);
    }
  }
  std::swap(sorted_, sortedNow_);
  found_.clear();
}

void TriggerTouches::Forget(const FixtureSlot& slot) {
  for (std::size_t i = 0; i < touches_.size();) {
    if (touches_[i].a != &slot && touches_[i].b != &slot) {
      ++i;
      continue;
    }
    const Touch touch = touches_[i];
    touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), touch);
    if (at != sorted_.end() && *at == touch) sorted_.erase(at);
    End(touch);
  }
}

void TriggerTouches::End(const Touch& touch) {
  pairs_.Untouch(*touch.a->owner, *touch.b->owner, true);
}

}  // namespace orv::detail
