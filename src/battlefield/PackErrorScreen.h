#pragma once

#include <string>
#include <vector>

#include "battlefield/PackFailure.h"
#include "platform/core/Component.h"

namespace orv {

// The screen that stops start-up when content packs are missing or damaged: it names each broken pack, says
// how to repair the install and offers a Quit button (also Escape or Enter). The game goes no further. It
// needs nothing from the packs: plain rectangles and the system's DejaVu font. Its text also goes to the log.
class PackErrorScreen : public Component {
 public:
  static constexpr const char* kTitle = "Orvello cannot start";

  explicit PackErrorScreen(std::vector<PackFailure> failures) : failures_(std::move(failures)) {}

  const std::vector<PackFailure>& failures() const { return failures_; }
  // The text the screen shows, one entry per line.
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  void Awake() override;

 private:
  void Build();

  std::vector<PackFailure> failures_;
  std::vector<std::string> lines_;
};

}  // namespace orv
