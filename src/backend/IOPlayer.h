#pragma once

#include <string>

#include "backend/IOUser.h"

namespace orv {

// The player's user record, with a name text.
class IOPlayer final : public IOUser {
 public:
  IOPlayer();
  void Load(IOManager& store) override;

  std::string _NAME;
};

}  // namespace orv
