#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector.h"

namespace orv {

// How strongly a channel's notifications ask for attention; None turns the channel off.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

// A kind of notification the player can tell apart (and, on phones, switch off).
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// A local notification: what it says, its icons (names of the app's own pictures), its accent colour, when
// it fires (local wall-clock ticks, 100 ns since 1 January of year 1) and, if it repeats, how often.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  Color color = Color::White();
  std::int64_t fireTimeTicks = 0;
  std::int64_t repeatIntervalTicks = 0;  // 0: once
};

// The platform's local notifications: channels, notifications scheduled for a time, their status by id,
// replacing and cancelling. An engine system; the game finds it with engine.GetSystem<NotificationService>().
class NotificationService : public EngineSystem {
 public:
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual std::optional<NotificationChannel> GetChannel(std::string_view id) const = 0;
  // Registered, with an importance above None.
  bool ChannelEnabled(std::string_view id) const;

  // Schedules a notification on a channel; its id (1 and up).
  virtual int Send(const Notification& notification, std::string_view channel) = 0;
  // Unknown for an id never sent or cancelled; a delivered one stays delivered when it is taken off the
  // desktop, until it is replaced or cancelled.
  virtual NotificationStatus Status(int id) const = 0;
  // New content and fire time for a scheduled or delivered id, which is scheduled again under the same id.
  // An unknown id is left alone.
  virtual void Replace(int id, const Notification& notification, std::string_view channel) = 0;
  // Forgets a notification, taking it off the desktop if it is shown.
  virtual void Cancel(int id) = 0;
  // Takes the delivered notifications off the desktop; nothing scheduled changes.
  virtual void CancelAllDisplayed() = 0;
};

}  // namespace orv
