/*
 * Registers the local service systems with an engine and ties the reminders to the game. The
 * headless flag decides whether reminders get a desktop notifier and a timer, or neither.
 * UseGameReminders then hooks in the game's check and NotificationIconFile as the icon lookup, the
 * same way for either kind of run.
 */
#include "app/LocalServices.h"

#include <filesystem>
#include <system_error>

#include "backend/LocalStoreSaver.h"
#include "platform/ads/LocalAds.h"
#include "platform/core/Engine.h"
#include "platform/files/AppFolders.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/SessionBusNotifier.h"
#include "platform/notifications/SystemdUserTimer.h"
#include "platform/purchases/LocalPurchases.h"
#include "services/GRIVNotification.h"

namespace orv {

void AddLocalServices(Engine& engine, bool headless) {
  engine.AddSystem<LocalAds>(engine);
  engine.AddSystem<LocalGameServices>(engine);
  engine.AddSystem<CurlHttpClient>();
  engine.AddSystem<LocalPurchases>(engine);
  // A headless run has no desktop to show reminders on: they are only logged.
  auto& notifications = headless ? engine.AddSystem<LocalNotifications>(nullptr)
                                 : engine.AddSystem<LocalNotifications>(
                                       std::make_unique<SessionBusNotifier>(), UserReminderTimer());
  UseGameReminders(notifications);
  // Last: it saves what the others wrote on their way out.
  engine.AddSystem<LocalStoreSaver>();
}

void UseGameReminders(LocalNotifications& notifications) {
  notifications.SetStillTrue(GRIVNotification::StillTrue);
  notifications.SetIconFile(NotificationIconFile);
}

std::string NotificationIconFile(const std::string& icon) {
  if (icon.empty()) return {};
  const auto file = AppFolders::AppData() / "icons" / (icon + ".png");
  std::error_code error;
  // The error code overload keeps a failed lookup from throwing; a missing file, a folder of that
  // name or an error gives an empty string.
  return std::filesystem::is_regular_file(file, error) ? file.string() : std::string();
}

std::unique_ptr<ReminderTimer> UserReminderTimer() {
  std::error_code error;
  // The link resolves to the path of the running executable, so the timer starts this same program
  // however it was launched. If the link cannot be read, there is no timer and the caller gets
  // null.
  const auto game = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  return std::make_unique<SystemdUserTimer>(game, AppFolders::PersistentData());
}

}  // namespace orv
