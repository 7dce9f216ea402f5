#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/SessionBusNotifier.h"

namespace orv {
namespace {

// A private session bus of the test's own (Debian's dbus-daemon), gone with the object.
class PrivateBus {
 public:
  PrivateBus() {
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address", nullptr);
      _exit(127);
    }
    close(ends[1]);
    char c = 0;
    while (read(ends[0], &c, 1) == 1 && c != '\n') address_ += c;
    close(ends[0]);
  }
  ~PrivateBus() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

// A small freedesktop notification server on the bus: it records the summary and body of every Notify.
class NotificationServer {
 public:
  explicit NotificationServer(const std::string& address) {
    sd_bus_new(&bus_);
    sd_bus_set_address(bus_, address.c_str());
    sd_bus_set_bus_client(bus_, 1);
    ready_ = sd_bus_start(bus_) >= 0 &&
             sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", kTable, this) >= 0 &&
             sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) >= 0;
    thread_ = std::thread([this] {
      while (!stop_) {
        if (sd_bus_process(bus_, nullptr) > 0) continue;
        sd_bus_wait(bus_, 50'000);
      }
    });
  }
  ~NotificationServer() {
    stop_ = true;
    thread_.join();
    sd_bus_flush_close_unref(bus_);
  }
  bool ready() const { return ready_; }
  std::vector<std::string> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  static int Notify(sd_bus_message* call, void* self, sd_bus_error* /*error*/) {
    auto& server = *static_cast<NotificationServer*>(self);
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    std::uint32_t replaces = 0;
    sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body);
    std::lock_guard lock(server.mutex_);
    server.received_.push_back(std::string(summary) + " | " + body);
    return sd_bus_reply_method_return(call, "u", static_cast<std::uint32_t>(server.received_.size()));
  }
  static int Close(sd_bus_message* call, void* self, sd_bus_error* /*error*/) {
    auto& server = *static_cast<NotificationServer*>(self);
    std::uint32_t id = 0;
    sd_bus_message_read(call, "u", &id);
    std::lock_guard lock(server.mutex_);
    server.received_.push_back("closed " + std::to_string(id));
    return sd_bus_reply_method_return(call, "");
  }
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("CloseNotification", "u", "", Close, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END,
  };

  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::thread thread_;
};

TEST(SessionBusNotifierTest, TheTitleAndBodyArriveAtTheDesktopsNotificationServer) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
  NotificationServer server(bus.address());
  ASSERT_TRUE(server.ready());
  SessionBusNotifier notifier(bus.address());
  const auto id = notifier.Show({"Orvello - Play 4 Fun", "Life is full, let play some level!", "", 1});
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(*id, 1u);
  notifier.Close(*id);
  EXPECT_EQ(server.received(), (std::vector<std::string>{
                                   "Orvello - Play 4 Fun | Life is full, let play some level!", "closed 1"}));
}

TEST(SessionBusNotifierTest, WithoutABusOrAServerANoteIsOnlyLogged) {
  SessionBusNotifier noBus("unix:path=/nonexistent/orvello-test-bus");
  EXPECT_FALSE(noBus.Show({"title", "body", "", 1}).has_value());
  PrivateBus bus;
  ASSERT_FALSE(bus.address().empty());
  SessionBusNotifier noServer(bus.address());  // nobody owns the notification service's name
  EXPECT_FALSE(noServer.Show({"title", "body", "", 1}).has_value());
}

}  // namespace
}  // namespace orv
