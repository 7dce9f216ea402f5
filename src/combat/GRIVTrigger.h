#pragma once

#include "combat/GRIVTriggerBulletBase.h"

namespace orv {

// The hit handler of the player's, the laser's and the helper's bullets: stops at bricks, steel, walls,
// fortresses, enemy tanks, the headquarters and enemy bullets; damages enemy tanks and scores their kills for
// the player. A fresh one comes with every shot.
class GRIVTrigger : public GRIVTriggerBulletBase {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void _HitEnemy(GameObject& enemy);
};

}  // namespace orv
