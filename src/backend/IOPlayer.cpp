/*
 * Gives the player's record its fixed key names and loads its name as text.
 */
#include "backend/IOPlayer.h"

#include "backend/IOManager.h"

namespace orv {

IOPlayer::IOPlayer() : IOUser("KEY_PLAYER_NAME", "KEY_PLAYER_CHIP", "KEY_PLAYER_AVARTAR_INDEX") {}

void IOPlayer::Load(IOManager& store) {
  IOUser::Load(store);
  _NAME = store.GetString(_KEY_NAME, "");
}

}  // namespace orv
