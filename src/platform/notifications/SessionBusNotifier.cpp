/*
 * Shows and closes desktop notes by calling the notification service on the user's session bus.
 * Show and Close both get the connection from Bus, which tries to open it once, on first use, and
 * keeps the outcome. Without a connection Show returns none and Close does nothing. A failed call
 * is logged and does not throw.
 */
#include "platform/notifications/SessionBusNotifier.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/core/Log.h"

namespace orv {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Show blocks its caller while it waits for the answer, so this bounds how long a silent service
// can hold up a frame.
constexpr std::uint64_t kCallTimeoutMicroseconds = 2'000'000;
constexpr const char* kAppName = "Orvello";

struct MessageUnref {
  void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Message = std::unique_ptr<sd_bus_message, MessageUnref>;

// Frees the error's texts when it goes.
struct BusError {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  ~BusError() { sd_bus_error_free(&error); }
  // Prefers the text sent over the bus; the code must be a negative errno value, as sd-bus returns
  // it.
  std::string Text(int code) const { return error.message ? error.message : std::strerror(-code); }
};

}  // namespace

void SessionBusNotifier::BusUnref::operator()(sd_bus* bus) const {
  // Sends what is still queued before the connection closes.
  sd_bus_flush_close_unref(bus);
}

SessionBusNotifier::SessionBusNotifier(std::string address) : address_(std::move(address)) {}

SessionBusNotifier::~SessionBusNotifier() = default;

sd_bus* SessionBusNotifier::Bus() {
  if (tried_) return bus_.get();
  // Set before the attempt, so a failed connection is not tried again for every note.
  tried_ = true;
  sd_bus* bus = nullptr;
  int result = 0;
  if (address_.empty()) {
    result = sd_bus_open_user(&bus);
  } else {
    result = sd_bus_new(&bus);
    if (result >= 0) result = sd_bus_set_address(bus, address_.c_str());
    // Makes the connection introduce itself to a bus daemon, as a message bus requires; it has to
    // be set before the start.
    if (result >= 0) result = sd_bus_set_bus_client(bus, 1);
    if (result >= 0) result = sd_bus_start(bus);
  }
  if (result < 0) {
    // The bus may be half set up or still null here; the unref accepts both.
    sd_bus_unref(bus);
    Log::Info() << "notifications: no session bus (" << std::strerror(-result)
                << "); notifications are only logged";
    // Keeps Show from logging a second time that notes are only logged.
    warned_ = true;
    return nullptr;
  }
  bus_.reset(bus);
  return bus;
}

std::optional<std::uint32_t> SessionBusNotifier::Show(const DesktopNote& note) {
  sd_bus* bus = Bus();
  if (!bus) return std::nullopt;
  sd_bus_message* raw = nullptr;
  // From here each step runs only if the last one succeeded, so the first error code reaches the
  // check at the end.
  int result = sd_bus_message_new_method_call(bus, &raw, kService, kPath, kInterface, "Notify");
  Message call(raw);
  // app name, replaces id, app icon, summary, body, actions (none), hints (urgency and the picture, if any),
  // expiry (the server's default)
  if (result >= 0) {
    // The last 0 is the element count of the empty action array "as", and 0u asks for a new note
    // rather than replacing one.
    result = sd_bus_message_append(call.get(), "susssas", kAppName, 0u, note.iconPath.c_str(),
                                   note.title.c_str(), note.body.c_str(), 0);
  }
  if (result >= 0) result = sd_bus_message_open_container(call.get(), 'a', "{sv}");
  if (result >= 0) {
    // Each hint is a name and a variant; "y" makes the urgency a single byte, the type the
    // notification service expects.
    result =
        sd_bus_message_append(call.get(), "{sv}", "urgency", "y", static_cast<std::uint8_t>(note.urgency));
  }
  if (result >= 0 && !note.imagePath.empty())
    result = sd_bus_message_append(call.get(), "{sv}", "image-path", "s", note.imagePath.c_str());
  if (result >= 0) result = sd_bus_message_close_container(call.get());
  if (result >= 0) result = sd_bus_message_append(call.get(), "i", -1);
  BusError error;
  sd_bus_message* reply = nullptr;
  if (result >= 0) result = sd_bus_call(bus, call.get(), kCallTimeoutMicroseconds, &error.error, &reply);
  Message answer(reply);
  std::uint32_t id = 0;
  // The service answers with the id it gave the note, which Close takes later.
  if (result >= 0) result = sd_bus_message_read(answer.get(), "u", &id);
  if (result < 0) {
    // Logged once for this object, so a desktop without the service does not fill the log.
    if (!warned_) {
      Log::Info() << "notifications: the desktop's notification service did not answer ("
                  << error.Text(result) << "); notifications are only logged";
      warned_ = true;
    }
    return std::nullopt;
  }
  return id;
}

void SessionBusNotifier::Close(std::uint32_t shownId) {
  sd_bus* bus = Bus();
  if (!bus) return;
  BusError error;
  sd_bus_message* reply = nullptr;
  // The id may come from an earlier run or belong to a note already gone; a refusal is logged and
  // has no other effect.
  const int result = sd_bus_call_method(bus, kService, kPath, kInterface, "CloseNotification", &error.error,
                                        &reply, "u", shownId);
  sd_bus_message_unref(reply);
  if (result < 0)
    Log::Info() << "notifications: closing note " << shownId << " failed: " << error.Text(result);
}

}  // namespace orv
