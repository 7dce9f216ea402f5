#pragma once

#include "profile/GRIVSingleton.h"

namespace orv {

// Gives back the lives that regenerated while the game runs: each frame with fewer than all lives it grants
// the whole periods that have passed. When the game is put away (paused, focus lost) or quits with lives to
// come back, it schedules the lives-full reminder for the moment they are all back; when the player returns,
// or the lives fill while the game is played, the reminder is not needed and goes. One live instance, kept
// across scene changes.
class GRIVSpawnLife : public GRIVSingleton<GRIVSpawnLife> {
 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void _RemindWhenLivesAreFull();
  int _life = -1;
};

}  // namespace orv
