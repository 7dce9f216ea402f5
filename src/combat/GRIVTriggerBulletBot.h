#pragma once

#include "combat/GRIVTriggerBulletBase.h"

namespace orv {

// The hit handler of enemy and fortress bullets: stops at bricks, walls, steel, the helper tank, the player's
// tank, the headquarters and the player's bullets; passes through enemies and fortresses. A fresh one comes
// with every shot.
class GRIVTriggerBulletBot : public GRIVTriggerBulletBase {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void OnEnable() override { _isOnlyOneTrigger = false; }

 private:
  bool _isOnlyOneTrigger = false;
};

}  // namespace orv
