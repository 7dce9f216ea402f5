#pragma once

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/LayerMask.h"

namespace orv {

// A gun barrel of an enemy fortress (a child of the fortress). It looks once for the open directions around
// it, then forever turns from one to the next and fires two shots, waiting until the fortress has no bullet
// in the air before it turns again. A barrel with no open direction stays idle.
class GRIVGunBarrelForterss : public Component {
 public:
  // Barrel rotation per direction number: 0 down, 1 left, 2 up, 3 right.
  std::map<int, float> _DicQuaternion{{0, 180}, {1, 90}, {2, 0}, {3, 270}};
  std::vector<int> _ListDir;  // the open directions, in the order found
  LayerMask layerMask;        // set when the scene is built; "Wall" and "Steel" are added at start

  static constexpr float kScanLength = 0.6f;
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kAimSeconds = 1;
  static constexpr float kShotSeconds = 0.25f;

 protected:
  void Start() override;

 private:
  void _ScanDirection();
  void _SetAutoAroundEnemyForterss(int index);
  Routine _AutoMaticFire();
  void _Fire();
  // The fortress (the parent) has no bullet in the air; all its barrels share the count.
  bool _NoBulletInFlight() const;
};

}  // namespace orv
