/*
 * Opens and closes the quit question and carries out its answer; both answers play the click and
 * hide the popup, and only quitting goes on to stop the engine.
 */
#include "menus/GRIVQuitGame.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"

namespace orv {

void GRIVQuitGame::OnClickButtonQuitGame() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  ShowPopupQuitGame(false);
  engine().Quit();
}

void GRIVQuitGame::OnClickStayQuitGame() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  ShowPopupQuitGame(false);
}

void GRIVQuitGame::ShowPopupQuitGame(bool value) {
  if (_popupQuitGame) _popupQuitGame->SetActive(value);
}

}  // namespace orv
