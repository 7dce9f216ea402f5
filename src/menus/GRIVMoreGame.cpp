/*
 * Rotates the advertised games through the panel's slots, with one routine per slot. Each routine
 * walks its own index list, shows the game's name and cover, points the button at that game's
 * link, and waits before the next.
 */
#include "menus/GRIVMoreGame.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/WhileAlive.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/GRIVConfig.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

namespace {
const auto& kNames = GRIVConfig::TANK_MORE_GAME::KEY_NAME_MORE_GAME;
const auto& kLinks = GRIVConfig::TANK_LINK::KEY_LINK_DOWN_MORE_GAME;
}  // namespace

void GRIVMoreGame::InitUIiconGame() {
  // Ends the routines of an earlier opening; otherwise two would take turns on the same slot.
  StopAllRoutines();
  for (std::size_t slot = 0; slot < kSlots; ++slot) StartRoutine(_CycleSlot(slot));
}

Routine GRIVMoreGame::_CycleSlot(std::size_t slot) {
  while (true) {
    // With {0, 1} a slot shows game 0, waits, shows game 1, waits, and starts over. The list must
    // not be resized while the routine is suspended inside this loop.
    for (const int indexGame : _newListIndexGame[slot]) {
      _updateShowIconGame(indexGame, _ListNameGame[slot].get(), _ListImageIconGame[slot].get(),
                          _ListButtonIconGame[slot].get());
      co_await WaitForSeconds(timeWating);
    }
    // Without this exit an empty list would loop forever without reaching a wait.
    if (_newListIndexGame[slot].empty()) co_return;
  }
}

void GRIVMoreGame::_updateShowIconGame(int indexGame, Text* text, Image* image, Button* button) {
  const auto index = static_cast<std::size_t>(indexGame);
  // A negative index turns into a huge unsigned value, so this one test rejects it too.
  if (index >= kNames.size()) return;
  if (text) text->SetText(std::string(kNames[index]));
  if (image && index < _ListSpriteGame.size()) image->SetSprite(_ListSpriteGame[index]);
  if (button) _updateButtonDownLoad(indexGame, *button);
}

void GRIVMoreGame::_updateButtonDownLoad(int indexGame, Button& button) {
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton("BUTTON_DOWNLOAD", "CLICK", 1);
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(
      WhileAlive(*this, [indexGame](GRIVMoreGame& self) { self._getLinkGame(indexGame); }));
}

void GRIVMoreGame::_getLinkGame(int indexGame) {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  Device::OpenURL(std::string(kLinks[static_cast<std::size_t>(indexGame)]));
}

}  // namespace orv
