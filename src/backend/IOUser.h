#pragma once

#include <string>

namespace orv {

class IOManager;

// A user record the local store loads when it is made: the key names of its values, its chip text and avatar.
class IOUser {
 public:
  virtual ~IOUser() = default;

  // Reads the record's values through the store (which caches each, default included).
  virtual void Load(IOManager& store);

  std::string _KEY_NAME;
  std::string _KEY_CHIP;
  std::string _KEY_AVATAR;
  std::string _CHIP;
  int _AVATAR_INDEX = 0;

 protected:
  IOUser(std::string keyName, std::string keyChip, std::string keyAvatar);
};

}  // namespace orv
