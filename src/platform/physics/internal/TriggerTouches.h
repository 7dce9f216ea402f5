#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/internal/ContactPairs.h"
#include "platform/physics/internal/TouchTable.h"

namespace orv::detail {

struct FixtureSlot;

// The touching box pairs that the world finds itself, box against box, after each step (those with a static
// trigger or a body that has triggers only); the pairs that began or ended since the last pass are reported
// to the contact pairs: those that ended in the order the last pass found them, then those that began in the
// order found.
//
// Each pair remembers where it stands in the list of the last pass that found it, so a pass costs one table
// look-up per pair found, which also marks the pair found again; the pairs of the last pass are walked,
// without look-ups, only when some pair began or the count changed.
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
  void Begin(const Touch& touch);
  void End(const Touch& touch);

  ContactPairs& pairs_;
  TouchTable passes_;           // the pairs of the last pass and those found by this one so far
  std::vector<Touch> touches_;  // found by the last pass, in the order found; ended by Forget: cleared
  std::vector<char> again_;     // per pair of the last pass: found by this one too
  std::size_t live_ = 0;        // pairs of the last pass not ended by Forget
  std::vector<Touch> found_;    // found by this pass so far
  std::vector<Touch> began_;    // of those, the ones the last pass did not find
};

}  // namespace orv::detail
