#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Vector.h"
#include "platform/notifications/NotificationService.h"

namespace orv {

// Schedules the game's two reminders on the platform's notification service: each keeps the id the service
// gave it in the profile, and a new schedule replaces the content of that id while the service still knows
// it, so that there is never more than one of each. Every scheduling first clears the game's notifications
// on display.
class NotificationManager {
 public:
  NotificationManager() = delete;

  static constexpr std::string_view CHANNEL_NOTIFY_DAILY = "CHANNEL_NOTIFY_DAILY";
  static constexpr std::string_view CHANNEL_NOTIFY_FULL_LIFE = "CHANNEL_NOTIFY_FULL_LIFE";
  static constexpr std::int64_t kTicksPerDay = std::int64_t{24} * 3600 * 10'000'000;

  // The daily reminder, `delay` ticks from now and then every `delay` (IdentifierDaily).
  static void SendCustom(NotificationService& service, std::int64_t delay, std::string_view title,
                         std::string_view message, Color smallIconColor);
  // The one-off lives-full reminder, `tick` ticks from now (IdentifierFullLife).
  static void SendCustomNotRepeat(NotificationService& service, std::int64_t tick, std::string_view title,
                                  std::string_view message, Color smallIconColor);

  static Notification _NotificationDaily(std::int64_t delay, std::string_view title, std::string_view message,
                                         Color smallIconColor);
  static Notification _NotificationFullLife(std::int64_t tick, std::string_view title,
                                            std::string_view message, Color smallIconColor);
  // Registers a channel with default importance.
  static void _RegisterNotificationChannels(NotificationService& service, std::string_view id,
                                            std::string_view name, std::string_view description);

 private:
  // The schedule of one reminder: replaced under its stored id while the service knows it, else sent anew
  // and its new id stored.
  static void _Schedule(NotificationService& service, std::string_view channel, int id,
                        const Notification& notification, void (*storeId)(int));
};

}  // namespace orv
