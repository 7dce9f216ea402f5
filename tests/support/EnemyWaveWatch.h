#pragma once

#include <typeinfo>
#include <vector>

#include "platform/core/Vector.h"

namespace orv {
class Engine;
}

namespace orv::test {

// Watches the tank manager's enemy slots between frames: records every enemy as it comes in, and can kill it
// at once the way a fatal hit does (the tank goes inactive and the tank manager counts it off).
class EnemyWaveWatch {
 public:
  struct Spawn {
    int order;       // 0 for the first enemy of the match
    int kind;        // 1 BASIC to 4 ARMOR
    int slot;        // 1 to 4
    int spawnPoint;  // 0 to 3
    bool item;
    bool gold;
    double time;  // game time of the frame it was seen in
    Vec2 at;
    const std::type_info* brain;  // the brain's class, nullptr for none
  };

  explicit EnemyWaveWatch(Engine& engine) : engine_(engine) {}

  // Records the enemies that came in since the last look; with `kill`, kills them.
  void Look(bool kill);

  const std::vector<Spawn>& spawns() const { return spawns_; }
  // The most enemies active at one look.
  int mostAtOnce() const { return mostAtOnce_; }

 private:
  Engine& engine_;
  std::vector<Spawn> spawns_;
  std::vector<int> lastOrder_;  // per slot, the order number of the life recorded last
  int mostAtOnce_ = 0;
};

}  // namespace orv::test
