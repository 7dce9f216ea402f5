#pragma once

#include "backend/IOUser.h"

namespace orv {

// One of the eight robot user records, numbered 1 to 8; its name is an index number.
class IORobot final : public IOUser {
 public:
  explicit IORobot(int index);
  void Load(IOManager& store) override;

  int _NAME = 0;
  int _index;
  int _NAME_INDEX = -1;
};

}  // namespace orv
