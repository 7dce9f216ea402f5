/*
 * Turns a delay and two texts into a notification and puts it on the right channel. Both public
 * senders build their notification first and then share _Schedule, which differs between them only
 * by channel, stored id and the profile setter for a new id. That setter is what lets the next run
 * of the game find the same reminder again.
 */
#include "services/NotificationManager.h"

#include <string>

#include "platform/device/WallClock.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

struct ChannelText {
  std::string_view id, name, description;
};
constexpr ChannelText kChannels[] = {
    {NotificationManager::CHANNEL_NOTIFY_DAILY, "Daily Channel", "Reminder notification to play game!!!"},
    {NotificationManager::CHANNEL_NOTIFY_FULL_LIFE, "Full Life Channel",
     "Reminder notification full life to play game now!!!"},
};

Notification Build(std::int64_t fromNow, std::int64_t repeat, std::string_view title,
                   std::string_view message, Color color) {
  Notification n;
  n.title = std::string(title);
  n.text = std::string(message);
  n.smallIcon = "icon_1";
  n.largeIcon = "icon_0";
  n.color = color;
  // The service is given a moment, not a delay, so the delay is added to the present wall clock
  // time.
  n.fireTimeTicks = WallClock::NowTicks() + fromNow;
  n.repeatIntervalTicks = repeat;
  return n;
}

}  // namespace

Notification NotificationManager::_NotificationDaily(std::int64_t delay, std::string_view title,
                                                     std::string_view message, Color smallIconColor) {
  // The delay serves twice, as the wait and as the period: with kTicksPerDay, 864,000,000,000
  // ticks, the first reminder comes after one day and the next ones a day apart.
  return Build(delay, delay, title, message, smallIconColor);
}

Notification NotificationManager::_NotificationFullLife(std::int64_t tick, std::string_view title,
                                                        std::string_view message, Color smallIconColor) {
  // A repeat interval of 0 makes it a one-off.
  return Build(tick, 0, title, message, smallIconColor);
}

void NotificationManager::_RegisterNotificationChannels(NotificationService& service, std::string_view id,
                                                        std::string_view name, std::string_view description) {
  service.RegisterChannel(
      {std::string(id), std::string(name), std::string(description), NotificationImportance::Default});
}

void NotificationManager::_Schedule(NotificationService& service, std::string_view channel, int id,
                                    const Notification& notification, void (*storeId)(int)) {
  service.CancelAllDisplayed();
  if (service.ChannelEnabled(channel)) {
    const NotificationStatus status = service.Status(id);
    // A delivered reminder still counts as known, so its id is used again and the profile needs no
    // change. With any other status the code falls through to Send.
    if (status == NotificationStatus::Scheduled || status == NotificationStatus::Delivered) {
      service.Replace(id, notification, channel);
      return;
    }
  } else {
    // Registers just the channel asked for, before Send names it. A channel missing from kChannels
    // would be sent to without being registered, so a new reminder needs an entry there.
    for (const ChannelText& text : kChannels) {
      if (text.id == channel) _RegisterNotificationChannels(service, text.id, text.name, text.description);
    }
  }
  // Reached when there was nothing to replace. The new id must be stored, or later calls could
  // neither replace nor cancel this reminder.
  storeId(service.Send(notification, channel));
}

void NotificationManager::SendCustom(NotificationService& service, std::int64_t delay, std::string_view title,
                                     std::string_view message, Color smallIconColor) {
  _Schedule(service, CHANNEL_NOTIFY_DAILY, GRIVDataManager::IdentifierDaily(),
            _NotificationDaily(delay, title, message, smallIconColor), &GRIVDataManager::SetIdentifierDaily);
}

void NotificationManager::SendCustomNotRepeat(NotificationService& service, std::int64_t tick,
                                              std::string_view title, std::string_view message,
                                              Color smallIconColor) {
  _Schedule(service, CHANNEL_NOTIFY_FULL_LIFE, GRIVDataManager::IdentifierFullLife(),
            _NotificationFullLife(tick, title, message, smallIconColor),
            &GRIVDataManager::SetIdentifierFullLife);
}

}  // namespace orv
