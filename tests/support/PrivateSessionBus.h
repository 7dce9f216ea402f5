#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct sd_bus;

namespace orv::test {

// A private session bus of the test's own (Debian's dbus-daemon), gone with the object.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  // "unix:path=..."; empty when the daemon did not start.
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

// A small freedesktop notification server on a bus, answering on a thread of its own. It records the
// summary and body of every Notify ("summary | body") and every CloseNotification ("closed ID"), and the
// pictures of every Notify ("app icon | image-path hint").
class NotificationServer {
 public:
  explicit NotificationServer(const std::string& address);
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  bool ready() const { return ready_; }
  std::vector<std::string> received();
  std::vector<std::string> pictures();

  // What the bus handlers call: records a call (and a Notify's pictures); the number of calls recorded.
  std::uint32_t Record(std::string call, const std::string* picture);

 private:
  sd_bus* bus_ = nullptr;
  bool ready_ = false;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::vector<std::string> pictures_;
  std::thread thread_;
};

}  // namespace orv::test
