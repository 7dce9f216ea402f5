#pragma once

#include "platform/core/Component.h"

namespace orv {

// On the helper tank's sensor child: one enemy bullet destroys the helper tank, whatever its hit points.
class GRIVTriggerTankHelp : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace orv
