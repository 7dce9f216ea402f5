#pragma once

#include <string>
#include <vector>

#include "battlefield/PackFailure.h"
#include "platform/core/Component.h"

namespace orv {

// The screen that stops start-up when content packs are missing or damaged: it names each broken pack and says
// how to repair the install. The game goes no further than this screen.
class PackErrorScreen : public Component {
 public:
  explicit PackErrorScreen(std::vector<PackFailure> failures) : failures_(std::move(failures)) {}

  const std::vector<PackFailure>& failures() const { return failures_; }
  // The text the screen shows, one entry per line.
  const std::vector<std::string>& lines() const { return lines_; }

 protected:
  void Awake() override;

 private:
  std::vector<PackFailure> failures_;
  std::vector<std::string> lines_;
};

}  // namespace orv
