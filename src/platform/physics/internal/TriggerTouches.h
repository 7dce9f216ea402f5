#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/internal/ContactPairs.h"

namespace orv::detail {

struct FixtureSlot;

// The touching box pairs that the world finds itself, box against box, after each step (those with a static
// trigger or a body that has triggers only); the pairs that began or ended since the last pass are reported
// to the contact pairs: those that ended in the order the last pass found them, then those that began in the
// order found.
//
// Each pair remembers the last pass that found it, so a pass costs one hash look-up per pair found, and the
// pairs of the last pass are walked only when some pair began or the count changed.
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
    bool operator==(const Touch&) const = default;
  };
  struct TouchHash {
    std::size_t operator()(const Touch& touch) const;
  };
  // Each touching pair and the last pass that found it. Elements stay where they are until erased, so the
  // lists below point at them.
  using Passes = std::unordered_map<Touch, std::uint64_t, TouchHash>;
  using Entry = Passes::value_type;

  void Begin(const Touch& touch);
  void End(const Touch& touch);

  ContactPairs& pairs_;
  Passes passes_;
  std::vector<Entry*> touches_;  // found by the last pass, in the order found
  std::vector<Entry*> found_;    // found by this pass so far
  std::vector<Entry*> began_;    // of those, the ones the last pass did not find
  std::uint64_t pass_ = 1;
};

}  // namespace orv::detail
