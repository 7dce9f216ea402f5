#pragma once

namespace orv {

class Engine;

// Puts this platform's local service layers into the engine: house ads (LocalAds), leaderboards kept on this
// computer (LocalGameServices), the HTTP client (CurlHttpClient), the local purchase store (LocalPurchases)
// and the saving of the profile on pause and quit (LocalStoreSaver). After the presentation systems, so that
// their answers follow the input of the same frame.
// Reminders (LocalNotifications) show on the desktop, or, in a headless run, are only logged.
void AddLocalServices(Engine& engine, bool headless);

}  // namespace orv
