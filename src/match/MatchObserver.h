#pragma once

#include <vector>

#include "combat/EnemyKind.h"
#include "match/MatchReport.h"
#include "platform/core/Ref.h"

namespace orv {

class Engine;
class GameObject;
class GRIVEnemy;

// Watches one match of the battle scene from outside, frame by frame: counts the enemies destroyed by kind
// (an enemy slot that goes inactive), and tells when the match is over: won once the result summary has
// counted up and shows its buttons, lost once the battle froze with the loss buttons shown (and why: the
// eagle fallen or not).
class MatchObserver {
 public:
  // Call once a frame; does nothing until a battle scene is there.
  void Look(Engine& engine);
  bool Over() const { return over_; }
  // The match so far (complete once Over); without the clock fields.
  const MatchReport& Report() const { return report_; }

 private:
  struct Slot {
    Ref<GameObject> tank;
    Ref<GRIVEnemy> enemy;  // the tank's enemy part, found again when the tank or the part changes
    bool active = false;
    EnemyKind kind = EnemyKind::Basic;
  };
  std::vector<Slot> slots_;
  MatchReport report_;
  bool over_ = false;
};

}  // namespace orv
