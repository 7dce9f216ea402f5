#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/DesktopNotifier.h"
#include "platform/notifications/NotificationService.h"
#include "platform/notifications/ReminderTimer.h"

namespace orv {

// The local notifications of this platform. The schedule (channels and notifications) lives in the settings
// store, so it outlives the run. While the game runs, a notification shows on the desktop (DesktopNotifier)
// as soon as it falls due; when the game quits, the next one due is handed to a ReminderTimer (the user's
// service manager), whose run of the game's "notify --due" shows it while the game is closed; without one
// it shows at the next start. A repeating notification is scheduled again after each showing.
class LocalNotifications final : public NotificationService {
 public:
  // Whether a due notification is still worth showing; one that is not is dropped (a repeating one waits for
  // its next time).
  using StillTrue = std::function<bool(const std::string& channel, const Notification& notification)>;
  // A picture file for an icon name; empty text: none. The small icon is the note's app icon, the large one
  // its picture.
  using IconFile = std::function<std::string(const std::string& icon)>;

  // The key of the schedule in the settings store.
  static constexpr const char* kScheduleKey = "NOTIFICATION_SCHEDULE";

  // Without a desktop notifier (a headless run) deliveries are only logged.
  explicit LocalNotifications(std::unique_ptr<DesktopNotifier> desktop,
                              std::unique_ptr<ReminderTimer> timer = {});
  ~LocalNotifications() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  std::optional<NotificationChannel> GetChannel(std::string_view id) const override;
  int Send(const Notification& notification, std::string_view channel) override;
  NotificationStatus Status(int id) const override;
  void Replace(int id, const Notification& notification, std::string_view channel) override;
  void Cancel(int id) override;
  void CancelAllDisplayed() override;

  void SetStillTrue(StillTrue check) { stillTrue_ = std::move(check); }
  void SetIconFile(IconFile icons) { iconFile_ = std::move(icons); }

  // Shows every notification due at `nowTicks` on an enabled channel; how many were shown.
  int DeliverDue(std::int64_t nowTicks);
  // The earliest time a scheduled notification on an enabled channel falls due.
  std::optional<std::int64_t> NextDue() const;
  // Hands the next due notification to the timer, or disarms it when none is scheduled; whether a timer now
  // holds the next one.
  bool HandOver(std::int64_t nowTicks);
  // The running game shows due notifications itself: the timer is no longer needed.
  void TakeOver();

  // Engine system: due notifications are shown once a second of real time, at the end of the frame (after
  // the frame's components scheduled or replaced theirs); the quitting game hands over to the timer.
  void Render(Engine& engine) override;
  void ApplicationQuit(Engine& engine) override;

 private:
  struct Entry {
    int id = 0;
    std::string channel;
    Notification notification;
    bool delivered = false;
    std::optional<std::uint32_t> shownAs;  // the desktop's id while shown
  };
  struct Schedule {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> entries;
  };

  Schedule& Loaded() const;
  void Store() const;
  Entry* Find(int id) const;
  bool Show(Entry& entry);

  std::unique_ptr<DesktopNotifier> desktop_;
  std::unique_ptr<ReminderTimer> timer_;
  StillTrue stillTrue_;
  IconFile iconFile_;
  mutable std::optional<Schedule> schedule_;
  bool tookOver_ = false;
  double lastCheck_ = -1;
};

}  // namespace orv
