#pragma once

#include <memory>
#include <string>

#include "platform/notifications/DesktopNotifier.h"

struct sd_bus;

namespace orv {

// Shows notes through the freedesktop notification service (org.freedesktop.Notifications) on the session
// bus, with sd-bus. Connects at the first note; without a bus or a service (a headless machine, CI) every
// note is only logged, once with the reason.
class SessionBusNotifier final : public DesktopNotifier {
 public:
  // The bus at a D-Bus address ("unix:path=..."); empty: the user's session bus from the environment.
  explicit SessionBusNotifier(std::string address = {});
  ~SessionBusNotifier() override;

  std::optional<std::uint32_t> Show(const DesktopNote& note) override;
  void Close(std::uint32_t shownId) override;

 private:
  struct BusUnref {
    void operator()(sd_bus* bus) const;
  };
  // The connection, made at first use; none if there is no bus.
  sd_bus* Bus();

  std::string address_;
  std::unique_ptr<sd_bus, BusUnref> bus_;
  bool tried_ = false;
  bool warned_ = false;
};

}  // namespace orv
