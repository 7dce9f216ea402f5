/*
 * Applies the game's own conditions to the reminders before the notification service is involved.
 * The Confirm methods check the player's reminder setting and hand text and timing to
 * NotificationManager, while the cancelling methods find the reminders again through the ids kept
 * in the profile. StillTrue judges a reminder when it is asked, not by what held when it was
 * scheduled.
 */
#include "services/GRIVNotification.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/notifications/NotificationService.h"
#include "profile/GRIVDataManager.h"
#include "services/NotificationManager.h"

namespace orv {

namespace {

using DM = GRIVDataManager;
constexpr Color kBlue{0, 0, 1, 1};

void CancelId(NotificationService& service, int id) {
  // A negative id is skipped without asking the service, and an id the service does not know needs
  // no cancelling.
  if (id >= 0 && service.Status(id) != NotificationStatus::Unknown) service.Cancel(id);
}

}  // namespace

NotificationService* GRIVNotification::_Service(Engine& engine) {
  auto* service = engine.GetSystem<NotificationService>();
  if (!service) Log::Info() << "notifications: this platform has no notification service";
  return service;
}

void GRIVNotification::ConfirmNotification(Engine& engine) {
  if (!DM::GetReminders()) return;
  if (NotificationService* service = _Service(engine)) {
    NotificationManager::SendCustom(*service, NotificationManager::kTicksPerDay, kTitle, kDailyText, kBlue);
  }
}

void GRIVNotification::ConfirmNotifycationAllLife(Engine& engine, std::int64_t tick) {
  // A reminder for a moment already past would tell the player what is no longer news, or is not true.
  if (tick <= 0 || !DM::GetReminders()) return;
  if (NotificationService* service = _Service(engine)) {
    NotificationManager::SendCustomNotRepeat(*service, tick, kTitle, kFullLifeText, kBlue);
  }
}

void GRIVNotification::CancelFullLife(Engine& engine) {
  if (auto* service = engine.GetSystem<NotificationService>()) {
    // Only a reminder still waiting is dropped; unlike CancelAll, this leaves a delivered one
    // alone.
    if (service->Status(DM::IdentifierFullLife()) == NotificationStatus::Scheduled)
      service->Cancel(DM::IdentifierFullLife());
  }
}

void GRIVNotification::CancelAll(Engine& engine) {
  if (auto* service = engine.GetSystem<NotificationService>()) {
    CancelId(*service, DM::IdentifierDaily());
    CancelId(*service, DM::IdentifierFullLife());
  }
}

bool GRIVNotification::StillTrue(const std::string& channel, const Notification& /*notification*/) {
  if (!DM::GetReminders()) return false;
  if (channel != NotificationManager::CHANNEL_NOTIFY_FULL_LIFE) return true;
  // Brings the lives up to date before they are read, since a stale count could reject a reminder
  // that is true by now.
  DM::UpdateLiveCountRealtime();
  return DM::Life() >= DM::kMaxLife;
}

}  // namespace orv
