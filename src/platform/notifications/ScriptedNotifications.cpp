/*
 * Stands in for a notification service with plain maps that a test can read and edit. The calls
 * that change something add a line to the record first or along with their work, while the queries
 * leave no trace. No time passes here: an entry stays Scheduled until the test sets another
 * status.
 */
#include "platform/notifications/ScriptedNotifications.h"

namespace orv {

void ScriptedNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("register " + channel.id);
  // Registering again overwrites an importance the test has set.
  channels[channel.id] = channel;
}

std::optional<NotificationChannel> ScriptedNotifications::GetChannel(std::string_view id) const {
  const auto it = channels.find(id);
  if (it == channels.end()) return std::nullopt;
  return it->second;
}

int ScriptedNotifications::Send(const Notification& notification, std::string_view channel) {
  // Ids count up from 1 and are not reused after a cancel, unless the test resets nextId.
  const int id = nextId++;
  calls.push_back("send " + std::string(channel) + " " + std::to_string(id));
  notifications[id] = {std::string(channel), notification, NotificationStatus::Scheduled};
  return id;
}

NotificationStatus ScriptedNotifications::Status(int id) const {
  const auto it = notifications.find(id);
  return it == notifications.end() ? NotificationStatus::Unknown : it->second.status;
}

void ScriptedNotifications::Replace(int id, const Notification& notification, std::string_view channel) {
  // Recorded before the lookup, so a call with an unknown id shows in the record too.
  calls.push_back("replace " + std::to_string(id));
  const auto it = notifications.find(id);
  if (it == notifications.end()) return;
  it->second = {std::string(channel), notification, NotificationStatus::Scheduled};
}

void ScriptedNotifications::Cancel(int id) {
  calls.push_back("cancel " + std::to_string(id));
  notifications.erase(id);
}

void ScriptedNotifications::CancelAllDisplayed() {
  // Only recorded: the entries and their statuses stay as they are.
  calls.push_back("cancel displayed");
}

std::vector<const ScriptedNotifications::Entry*> ScriptedNotifications::ScheduledOn(
    std::string_view channel) const {
  std::vector<const Entry*> found;
  for (const auto& [id, entry] : notifications) {
    // Pointers into the map, in order of id; each holds until its entry is erased.
    if (entry.channel == channel && entry.status == NotificationStatus::Scheduled) found.push_back(&entry);
  }
  return found;
}

}  // namespace orv
