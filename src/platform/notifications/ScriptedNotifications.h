#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications/NotificationService.h"

namespace orv {

// A scriptable notification service double for tests. Every call is recorded in `calls`, in order
// ("register CHANNEL_A", "send CHANNEL_A 1", "replace 1", "cancel 1", "cancel displayed"); `notifications`
// holds what is scheduled or delivered by id, and a test may change an entry's status (as the device would
// when it delivers) or a channel's importance.
class ScriptedNotifications final : public NotificationService {
 public:
  struct Entry {
    std::string channel;
    Notification notification;
    NotificationStatus status = NotificationStatus::Scheduled;
  };

  std::vector<std::string> calls;
  std::map<int, Entry> notifications;
  std::map<std::string, NotificationChannel, std::less<>> channels;
  int nextId = 1;

  void RegisterChannel(const NotificationChannel& channel) override;
  std::optional<NotificationChannel> GetChannel(std::string_view id) const override;
  int Send(const Notification& notification, std::string_view channel) override;
  NotificationStatus Status(int id) const override;
  void Replace(int id, const Notification& notification, std::string_view channel) override;
  void Cancel(int id) override;
  void CancelAllDisplayed() override;

  // The ones scheduled on a channel.
  std::vector<const Entry*> ScheduledOn(std::string_view channel) const;
};

}  // namespace orv
