#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

// What the desktop shows of a notification.
struct DesktopNote {
  std::string title;
  std::string body;
  std::string iconPath;   // the app's small icon, a picture file; empty: none
  std::string imagePath;  // the note's large picture, a picture file; empty: none
  int urgency = 1;        // 0 low, 1 normal, 2 critical
};

// The desktop's notification service: shows a note and takes it away again.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // The desktop's id of the shown note; none when nothing could show it (the delivery is then only logged).
  virtual std::optional<std::uint32_t> Show(const DesktopNote& note) = 0;
  virtual void Close(std::uint32_t shownId) = 0;
};

}  // namespace orv
