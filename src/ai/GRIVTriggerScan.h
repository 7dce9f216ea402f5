#pragma once

#include "platform/core/Component.h"

namespace orv {

// An enemy's sensor (a trigger area child of the enemy tank): when a bullet of the player or of the helper
// comes into it, the enemy rethinks its direction at once, half of the time.
class GRIVTriggerScan : public Component {
 public:
  enum class ScanBulletPlayer : int { ScanFail = 0, ScanComplete = 1 };

  void OnTriggerEnter2D(Collider2D& other) override;

  // Guards against a decision re-entering the sensor.
  ScanBulletPlayer stateScan = ScanBulletPlayer::ScanFail;
};

}  // namespace orv
