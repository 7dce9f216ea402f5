/*
 * Compares the lives of each frame with the count of the frame before, kept in _life, while the
 * application callbacks schedule or drop the reminder.
 */
#include "services/GRIVSpawnLife.h"

#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVNotification.h"

namespace orv {

using DM = GRIVDataManager;

void GRIVSpawnLife::Update() {
  if (DM::Life() < DM::kMaxLife) DM::UpdateLiveCountRealtime();
  const int life = DM::Life();
  // Fires only on the step from below the maximum to full. The initial -1 fails the test, so the
  // first frame cancels nothing.
  if (life >= DM::kMaxLife && _life >= 0 && _life < DM::kMaxLife) GRIVNotification::CancelFullLife(engine());
  _life = life;
}

void GRIVSpawnLife::OnApplicationPause(bool paused) {
  if (paused) {
    _RemindWhenLivesAreFull();
  } else {
    GRIVNotification::CancelFullLife(engine());
  }
}

void GRIVSpawnLife::OnApplicationFocus(bool focused) {
  if (!focused) _RemindWhenLivesAreFull();
}

void GRIVSpawnLife::OnApplicationQuit() {
  _RemindWhenLivesAreFull();
}

void GRIVSpawnLife::_RemindWhenLivesAreFull() {
  if (DM::NotifyAllLife())
    GRIVNotification::ConfirmNotifycationAllLife(engine(), DM::TimeRecruitAllLifeTickNotify());
}

}  // namespace orv
