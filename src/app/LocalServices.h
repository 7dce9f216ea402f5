#pragma once

#include <memory>
#include <string>

namespace orv {

class Engine;
class LocalNotifications;
class ReminderTimer;

// Puts this platform's local service layers into the engine: house ads (LocalAds), leaderboards kept on this
// computer (LocalGameServices), the HTTP client (CurlHttpClient), the local purchase store (LocalPurchases)
// and the saving of the profile on pause and quit (LocalStoreSaver). After the presentation systems, so that
// their answers follow the input of the same frame.
// Reminders (LocalNotifications) show on the desktop, and the user's service manager shows those that fall
// due while the game is closed; in a headless run they are only logged, and nothing is left to a timer.
void AddLocalServices(Engine& engine, bool headless);

// The game's part of showing reminders: its "still true" check and its icon pictures.
void UseGameReminders(LocalNotifications& notifications);
// The picture file of a notification icon the game ships ("icon_0" -> <app data>/icons/icon_0.png); empty
// when there is none.
std::string NotificationIconFile(const std::string& icon);
// The timer of the user's service manager for the data folder, running this executable's `notify --due`.
std::unique_ptr<ReminderTimer> UserReminderTimer();

}  // namespace orv
