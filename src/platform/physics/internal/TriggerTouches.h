#pragma once

#include <vector>

#include "platform/physics/internal/ContactPairs.h"

namespace orv::detail {

struct FixtureSlot;

// The touching box pairs that the world finds itself, box against box, after each step (those with a static
// trigger or a body that has triggers only); the pairs that began or ended since the last pass are reported
// to the contact pairs, in the order found.
class TriggerTouches {
 public:
  explicit TriggerTouches(ContactPairs& pairs) : pairs_(pairs) {}

  // During a pass: this pair touches now. Each pair is reported at most once a pass.
  void Found(FixtureSlot& a, FixtureSlot& b);
  // Ends the pairs not found again and begins the new ones.
  void Finish();
  // Ends the pairs of a box that goes away.
  void Forget(const FixtureSlot& slot);

 private:
  struct Touch {
    FixtureSlot* a;  // the lower address
    FixtureSlot* b;
    auto operator<=>(const Touch&) const = default;
  };
  void End(const Touch& touch);

  ContactPairs& pairs_;
  std::vector<Touch> touches_;  // in the order found
  std::vector<Touch> sorted_;   // the same, sorted
  std::vector<Touch> found_;
  std::vector<Touch> sortedNow_;
};

}  // namespace orv::detail
