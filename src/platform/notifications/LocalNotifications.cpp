/*
 * Keeps a schedule of channels and notifications in memory, loaded from the settings on first use
 * and written back whole after each change. Render calls DeliverDue about once a second; it shows
 * what is due through the desktop notifier, then moves a repeating entry on, marks a single one
 * delivered or drops it. On quitting, HandOver arms the timer for the earliest entry left, and the
 * first frame of the next run disarms it. Find reads the schedule without loading it, so Loaded
 * must have run before.
 */
#include "platform/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/WallClock.h"
#include "platform/storage/Settings.h"

namespace orv {

namespace {

using Json = nlohmann::json;

constexpr double kCheckSeconds = 1;

// Readers of the stored schedule take what has the right type and leave the rest at its default.
template <class T>
T Field(const Json& json, const char* name, T fallback) {
  // A missing name and a value of the wrong type both give the fallback, so a damaged field costs
  // only itself and not the whole schedule.
  const auto it = json.find(name);
  if (it == json.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else {
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}

Json ColorJson(const Color& c) {
  return Json::array({c.r, c.g, c.b, c.a});
}

Color ColorOf(const Json& json) {
  // All four parts must be numbers; otherwise the whole colour becomes white rather than a mix of
  // stored and default parts.
  if (!json.is_array() || json.size() != 4) return Color::White();
  for (const Json& part : json) {
    if (!part.is_number()) return Color::White();
  }
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

}  // namespace

LocalNotifications::LocalNotifications(std::unique_ptr<DesktopNotifier> desktop,
                                       std::unique_ptr<ReminderTimer> timer)
    : desktop_(std::move(desktop)), timer_(std::move(timer)) {}

LocalNotifications::~LocalNotifications() = default;

// --- the stored schedule

LocalNotifications::Schedule& LocalNotifications::Loaded() const {
  if (schedule_) return *schedule_;
  // Set before anything is read, so that every early return leaves a usable empty schedule, later
  // calls do not parse again, and Find can be used while the entries load.
  schedule_ = Schedule{};
  const std::string text = Settings::Store().GetString(kScheduleKey, "");
  if (text.empty()) return *schedule_;
  // With exceptions off, text that does not parse gives a discarded value, which the object test
  // below turns away.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    Log::Warn() << "notifications: the stored schedule does not read; starting an empty one";
    return *schedule_;
  }
  Schedule& s = *schedule_;
  s.nextId = std::max(Field(json, "nextId", 1), 1);
  if (const auto channels = json.find("channels"); channels != json.end() && channels->is_array()) {
    for (const Json& c : *channels) {
      if (!c.is_object()) continue;
      // Keeps the cast within the range of the enum: a stored 9 becomes 4 (High), and -1 becomes 0
      // (None).
      const int importance = std::clamp(Field(c, "importance", 3), 0, 4);
      s.channels.push_back({Field(c, "id", std::string()), Field(c, "name", std::string()),
                            Field(c, "description", std::string()),
                            static_cast<NotificationImportance>(importance)});
    }
  }
  if (const auto entries = json.find("entries"); entries != json.end() && entries->is_array()) {
    for (const Json& e : *entries) {
      if (!e.is_object()) continue;
      Entry entry;
      entry.id = Field(e, "id", 0);
      // Ids start at 1 and are unique; of two entries with the same id the first is kept.
      if (entry.id <= 0 || Find(entry.id)) continue;
      entry.channel = Field(e, "channel", std::string());
      Notification& n = entry.notification;
      n.title = Field(e, "title", std::string());
      n.text = Field(e, "text", std::string());
      n.smallIcon = Field(e, "smallIcon", std::string());
      n.largeIcon = Field(e, "largeIcon", std::string());
      if (const auto color = e.find("color"); color != e.end()) n.color = ColorOf(*color);
      n.fireTimeTicks = Field<std::int64_t>(e, "fire", 0);
      // A negative interval counts as no repeat.
      n.repeatIntervalTicks = std::max<std::int64_t>(Field<std::int64_t>(e, "repeat", 0), 0);
      entry.delivered = Field(e, "delivered", false);
      // The desktop's id is kept across runs, so a note shown by an earlier run can still be
      // closed or replaced by this one.
      if (const auto shown = e.find("shownAs"); shown != e.end() && shown->is_number_unsigned())
        entry.shownAs = shown->get<std::uint32_t>();
      // New ids must stay above every loaded one: with a stored nextId of 3 and an entry 7, the
      // next id is 8.
      s.nextId = std::max(s.nextId, entry.id + 1);
      s.entries.push_back(std::move(entry));
    }
  }
  return s;
}

// Writes the whole schedule under one key and saves the settings at once, so a change survives
// even if the run ends without ApplicationQuit. Every method that changes the schedule must call
// it afterwards.
void LocalNotifications::Store() const {
  const Schedule& s = Loaded();
  Json channels = Json::array();
  for (const NotificationChannel& c : s.channels) {
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", static_cast<int>(c.importance)}});
  }
  Json entries = Json::array();
  for (const Entry& e : s.entries) {
    const Notification& n = e.notification;
    Json entry = {{"id", e.id},
                  {"channel", e.channel},
                  {"title", n.title},
                  {"text", n.text},
                  {"smallIcon", n.smallIcon},
                  {"largeIcon", n.largeIcon},
                  {"color", ColorJson(n.color)},
                  {"fire", n.fireTimeTicks},
                  {"repeat", n.repeatIntervalTicks},
                  {"delivered", e.delivered}};
    // Left out when no note is shown; Loaded reads a missing field as none.
    if (e.shownAs) entry["shownAs"] = *e.shownAs;
    entries.push_back(std::move(entry));
  }
  SettingsStore& store = Settings::Store();
  store.SetString(kScheduleKey,
                  Json{{"nextId", s.nextId}, {"channels", channels}, {"entries", entries}}.dump());
  store.Save();
}

// The schedule must be loaded. The pointer is into the vector of entries, so it holds only until
// an entry is added or removed.
LocalNotifications::Entry* LocalNotifications::Find(int id) const {
  auto& entries = schedule_->entries;
  const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries.end() ? nullptr : &*it;
}

// --- channels

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto& channels = Loaded().channels;
  // Registering a known id again overwrites its name, description and importance in place instead
  // of adding a second channel.
  const auto it =
      std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it == channels.end()) {
    channels.push_back(channel);
  } else {
    *it = channel;
  }
  Store();
}

std::optional<NotificationChannel> LocalNotifications::GetChannel(std::string_view id) const {
  for (const NotificationChannel& c : Loaded().channels) {
    if (c.id == id) return c;
  }
  return std::nullopt;
}

// --- notifications

int LocalNotifications::Send(const Notification& notification, std::string_view channel) {
  // The channel is not checked here: an entry on an unregistered or disabled channel is stored,
  // but waits until that channel is enabled.
  Schedule& s = Loaded();
  // The counter is stored with the schedule and does not go back on a cancel, so the id of a
  // cancelled notification is not given out again.
  const int id = s.nextId++;
  s.entries.push_back({id, std::string(channel), notification, false, std::nullopt});
  Store();
  return id;
}

NotificationStatus LocalNotifications::Status(int id) const {
  Loaded();
  const Entry* entry = Find(id);
  if (!entry) return NotificationStatus::Unknown;
  return entry->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotifications::Replace(int id, const Notification& notification, std::string_view channel) {
  Loaded();
  Entry* entry = Find(id);
  if (!entry) return;
  entry->channel = std::string(channel);
  entry->notification = notification;
  // Makes the entry due again at its new time. shownAs is kept, so the old note stays on the
  // desktop until the new showing closes it or the entry is cancelled.
  entry->delivered = false;
  Store();
}

void LocalNotifications::Cancel(int id) {
  Loaded();
  Entry* entry = Find(id);
  if (!entry) return;
  // Must come before the erase, which takes the desktop's id away with the entry.
  if (entry->shownAs && desktop_) desktop_->Close(*entry->shownAs);
  std::erase_if(schedule_->entries, [id](const Entry& e) { return e.id == id; });
  Store();
}

void LocalNotifications::CancelAllDisplayed() {
  bool changed = false;
  for (Entry& entry : Loaded().entries) {
    if (!entry.shownAs) continue;
    if (desktop_) desktop_->Close(*entry.shownAs);
    // Only the link to the desktop note goes; the delivered flag stays, so Status does not change.
    entry.shownAs.reset();
    changed = true;
  }
  if (changed) Store();
}

// --- delivery

bool LocalNotifications::Show(Entry& entry) {
  const Notification& n = entry.notification;
  Log::Info() << "notification on " << entry.channel << ": " << n.title << " - " << n.text;
  const auto file = [this](const std::string& icon) { return iconFile_ ? iconFile_(icon) : std::string(); };
  DesktopNote note{n.title, n.text, file(n.smallIcon), file(n.largeIcon)};
  if (const auto channel = GetChannel(entry.channel)) {
    // High gives 2, Default 1, and Low or less 0. An unregistered channel leaves the note's
    // default of 1.
    note.urgency = channel->importance >= NotificationImportance::High  ? 2
                   : channel->importance <= NotificationImportance::Low ? 0
                                                                        : 1;
  }
  if (!desktop_) return true;
  // The previous note of this entry, from an earlier repeat or before a Replace, goes first, so an
  // entry has one note at a time. The id becomes empty if the desktop cannot show the new one.
  if (entry.shownAs) desktop_->Close(*entry.shownAs);
  entry.shownAs = desktop_->Show(note);
  return true;
}

// Goes once through the entries and saves at most once, at the end. An entry on a disabled channel
// is passed over unchanged, so it shows late if the channel is enabled afterwards. The stillTrue_
// check runs inside the loop and must not send or cancel notifications, since that would move the
// entries being walked.
int LocalNotifications::DeliverDue(std::int64_t nowTicks) {
  Schedule& s = Loaded();
  int shown = 0;
  bool changed = false;
  std::vector<int> dropped;
  for (Entry& entry : s.entries) {
    Notification& n = entry.notification;
    if (entry.delivered || n.fireTimeTicks > nowTicks || !ChannelEnabled(entry.channel)) continue;
    changed = true;
    const bool worth = !stillTrue_ || stillTrue_(entry.channel, n);
    if (worth) shown += Show(entry) ? 1 : 0;
    if (n.repeatIntervalTicks > 0) {
      // The next time after now; the times missed while nothing ran are not made up for.
      const std::int64_t missed = (nowTicks - n.fireTimeTicks) / n.repeatIntervalTicks + 1;
      n.fireTimeTicks += missed * n.repeatIntervalTicks;
    } else if (worth) {
      entry.delivered = true;
    } else {
      // Only noted here, because erasing would disturb the loop; the entries go after it.
      dropped.push_back(entry.id);
    }
  }
  std::erase_if(s.entries, [&](const Entry& e) { return std::ranges::count(dropped, e.id) > 0; });
  if (changed) Store();
  return shown;
}

// Skips the same entries as DeliverDue, so the timer is not armed for one that would not be shown.
// The result may lie in the past.
std::optional<std::int64_t> LocalNotifications::NextDue() const {
  std::optional<std::int64_t> next;
  for (const Entry& entry : Loaded().entries) {
    if (entry.delivered || !ChannelEnabled(entry.channel)) continue;
    if (!next || entry.notification.fireTimeTicks < *next) next = entry.notification.fireTimeTicks;
  }
  return next;
}

bool LocalNotifications::HandOver(std::int64_t nowTicks) {
  if (!timer_) return false;
  const auto next = NextDue();
  if (!next) {
    // A timer armed earlier would otherwise still fire for a notification that has since been
    // cancelled or delivered.
    timer_->Disarm();
    return false;
  }
  // Rounded up, so that the timer does not fire before the entry is due: at 10,000,000 ticks a
  // second, 25,000,000 ticks left give 3 seconds, not 2. An overdue entry gives zero or less and
  // is raised to 1 below.
  const std::int64_t seconds =
      (*next - nowTicks + WallClock::kTicksPerSecond - 1) / WallClock::kTicksPerSecond;
  return timer_->Arm(std::max<std::int64_t>(seconds, 1));
}

void LocalNotifications::TakeOver() {
  if (timer_) timer_->Disarm();
}

void LocalNotifications::Render(Engine& engine) {
  // Done on the first frame and not in the constructor, so code that only builds this object and
  // calls DeliverDue leaves the timer alone.
  if (!tookOver_) {
    tookOver_ = true;
    TakeOver();
  }
  const double now = engine.time().unscaledTime;
  // lastCheck_ starts at -1, so the first frame checks without waiting. Unscaled time keeps the
  // checks going when the game's time is slowed or stopped.
  if (lastCheck_ >= 0 && now - lastCheck_ < kCheckSeconds) return;
  lastCheck_ = now;
  DeliverDue(WallClock::NowTicks());
}

void LocalNotifications::ApplicationQuit(Engine& /*engine*/) {
  HandOver(WallClock::NowTicks());
}

}  // namespace orv
