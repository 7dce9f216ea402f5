#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVBullet;

// What the two bullet hit handlers share: the bullet they sit on, the brick block the bullet struck last (so
// that it stops once per block), and the steps every stop takes.
class GRIVTriggerBulletBase : public Component {
 protected:
  GRIVBullet* bullet();
  bool _BulletActive() const { return gameObject().activeInHierarchy(); }
  // A brick piece of a block not struck yet: remembers the block, lets the piece react, stops the bullet.
  bool _StrikeBrick(GameObject& touched);
  // The headquarters falls and the match is lost.
  void _StrikeEagle(GameObject& eagle, Vec3 effectAt);
  // Pauses the flight, shows the hit effect at `effectAt` and hands the bullet back to its pool.
  void _StopBullet(Vec3 effectAt);

  Ref<GRIVBullet> _bullet;
  int _indext = -1;
  bool _isBullet = false;
};

}  // namespace orv
