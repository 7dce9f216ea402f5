/*
 * Starts a dbus-daemon as a child process and answers desktop notification calls on a bus, so that
 * they can be checked without a desktop. PrivateBus reads the address that the daemon prints, and
 * a NotificationServer connects to the address it is given. The bus handlers run on the server's
 * own thread and pass each call to Record, which shares a mutex with the two getters.
 */
#include "support/PrivateSessionBus.h"

#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstring>

namespace orv::test {

PrivateBus::PrivateBus() {
  int ends[2];
  if (pipe(ends) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address", nullptr);
    // Reached only when exec fails; _exit skips the exit handlers and stdio buffers the child
    // inherited from the test.
    _exit(127);
  }
  // With the parent's write end still open, the read below would never see end of file if the
  // daemon failed to start.
  close(ends[1]);
  char c = 0;
  while (read(ends[0], &c, 1) == 1 && c != '\n') address_ += c;
  close(ends[0]);
}

PrivateBus::~PrivateBus() {
  // pid_ is -1 when the pipe or the fork failed, and kill(-1) would signal every process the user
  // may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

namespace {

// The "image-path" hint of a Notify call whose hints are next to read; empty when it has none.
std::string ImagePathHint(sd_bus_message* call) {
  std::string image;
  if (sd_bus_message_enter_container(call, 'a', "{sv}") < 0) return image;
  while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
    const char* key = nullptr;
    const char* value = nullptr;
    sd_bus_message_read(call, "s", &key);
    if (key && std::strcmp(key, "image-path") == 0 && sd_bus_message_read(call, "v", "s", &value) >= 0) {
      image = value;
    } else {
      // The value must be consumed, whatever its type, before the entry can be left.
      sd_bus_message_skip(call, "v");
    }
    sd_bus_message_exit_container(call);
  }
  sd_bus_message_exit_container(call);
  return image;
}

int Notify(sd_bus_message* call, void* self, sd_bus_error* /*error*/) {
  const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
  std::uint32_t replaces = 0;
  sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body);
  sd_bus_message_skip(call, "as");
  const std::string picture = std::string(icon) + " | " + ImagePathHint(call);
  // The id is the count of all recorded calls, closes included: Notify, CloseNotification, Notify
  // hands out 1 and then 3.
  const std::uint32_t id =
      static_cast<NotificationServer*>(self)->Record(std::string(summary) + " | " + body, &picture);
  return sd_bus_reply_method_return(call, "u", id);
}

int Close(sd_bus_message* call, void* self, sd_bus_error* /*error*/) {
  std::uint32_t id = 0;
  sd_bus_message_read(call, "u", &id);
  static_cast<NotificationServer*>(self)->Record("closed " + std::to_string(id), nullptr);
  return sd_bus_reply_method_return(call, "");
}

constexpr sd_bus_vtable kTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("CloseNotification", "u", "", Close, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

}  // namespace

NotificationServer::NotificationServer(const std::string& address) {
  sd_bus_new(&bus_);
  sd_bus_set_address(bus_, address.c_str());
  sd_bus_set_bus_client(bus_, 1);
  // The name is requested last, so a client that finds it also finds the methods.
  ready_ = sd_bus_start(bus_) >= 0 &&
           sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                    "org.freedesktop.Notifications", kTable, this) >= 0 &&
           sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
  thread_ = std::thread([this] {
    while (!stop_) {
      if (sd_bus_process(bus_, nullptr) > 0) continue;
      // The wait is in microseconds, so an idle thread notices stop_ within about 50 ms.
      sd_bus_wait(bus_, 50'000);
    }
  });
}

NotificationServer::~NotificationServer() {
  stop_ = true;
  // The thread must have ended before the bus it uses is released.
  thread_.join();
  sd_bus_flush_close_unref(bus_);
}

std::vector<std::string> NotificationServer::received() {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<std::string> NotificationServer::pictures() {
  std::lock_guard lock(mutex_);
  return pictures_;
}

std::uint32_t NotificationServer::Record(std::string call, const std::string* picture) {
  std::lock_guard lock(mutex_);
  received_.push_back(std::move(call));
  if (picture) pictures_.push_back(*picture);
  return static_cast<std::uint32_t>(received_.size());
}

}  // namespace orv::test
