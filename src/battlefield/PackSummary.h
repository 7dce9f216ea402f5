#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace orv {

// Shows, on screen and on standard output, what the start-up found in the content packs: each pack with its entries and scenes, the scene names
// and the number of campaign and picture-map records. It runs after the pack component has started (it is
// created after it) and stays quiet when the packs did not open, since the error screen speaks then.
class PackSummary : public Component {
 public:
  const std::vector<std::string>& lines() const { return lines_; }
  static std::vector<std::string> Describe();

 protected:
  void Start() override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace orv
