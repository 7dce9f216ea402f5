/*
 * Holds the key names a derived record supplies and loads the chip text and avatar index stored
 * under them.
 */
#include "backend/IOUser.h"

#include "backend/IOManager.h"

namespace orv {

IOUser::IOUser(std::string keyName, std::string keyChip, std::string keyAvatar)
    : _KEY_NAME(std::move(keyName)), _KEY_CHIP(std::move(keyChip)), _KEY_AVATAR(std::move(keyAvatar)) {}

void IOUser::Load(IOManager& store) {
  _CHIP = store.GetString(_KEY_CHIP, "");
  _AVATAR_INDEX = store.GetInt(_KEY_AVATAR, 0);
}

}  // namespace orv
