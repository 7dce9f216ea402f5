#pragma once

#include "profile/GRIVSingleton.h"

namespace orv {

// Gives back the lives that regenerated while the game runs: each frame with fewer than all lives it grants
// the whole periods that have passed. One live instance, kept across scene changes.
class GRIVSpawnLife : public GRIVSingleton<GRIVSpawnLife> {
 protected:
  void Update() override;
};

}  // namespace orv
