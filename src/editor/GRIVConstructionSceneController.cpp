/*
 * Opens and closes the editor's two panels and pairs each change with locking or unlocking the
 * drawing canvas. Every handler that opens a panel locks, and every one that closes a panel for
 * good unlocks, so new handlers must keep that balance.
 */
#include "editor/GRIVConstructionSceneController.h"

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "editor/GRIVCanvasConstructionController.h"
#include "editor/GRIVPanelSaveConstruction.h"
#include "platform/core/Engine.h"

namespace orv {

namespace {
void Click(Engine& engine) {
  GRIVSoundManager::Instance(engine).PlayEffect(GRIVSoundEnum::BUTTON);
}
}  // namespace

void GRIVConstructionSceneController::_Lock(bool locked) {
  if (_canvasConstructionControll) _canvasConstructionControll->SetLockUpdate(locked);
}

void GRIVConstructionSceneController::_BtnOnPanelSave() {
  Click(engine());
  _Lock(true);
  if (_panelSave) _panelSave->SetActive(true);
  // Only one panel stays up; the lock carries over to the save panel.
  if (_panelStart) _panelStart->SetActive(false);
}

void GRIVConstructionSceneController::_BtnOffPanelSave() {
  // The waiting panel holds the save panel open until the file is written.
  if (_saveAndPlay && _saveAndPlay->IsWaiting()) return;
  Click(engine());
  _Lock(false);
  if (_panelSave) _panelSave->SetActive(false);
}

void GRIVConstructionSceneController::_BtnExit() {
  // Further presses would request the scene load again; the flag is not reset here.
  if (_exiting) return;
  _exiting = true;
  Click(engine());
  SceneManager& scenes = engine().scenes();
  scenes.LoadScene(GRIVFlashScene::SceneMenuOrStartup(scenes));
}

void GRIVConstructionSceneController::_BtnStart() {
  Click(engine());
  _Lock(true);
  if (_panelStart) _panelStart->SetActive(true);
}

void GRIVConstructionSceneController::_BtnPlayNow() {
  Click(engine());
  if (_panelStart) _panelStart->SetActive(false);
  if (_saveAndPlay) _saveAndPlay->_BtnPlayNow();
  // The lock is held until _BtnPlayNow has returned, so the canvas takes no input before then.
  _Lock(false);
}

void GRIVConstructionSceneController::_OffPanelStart() {
  Click(engine());
  if (_panelStart) _panelStart->SetActive(false);
  _Lock(false);
}

}  // namespace orv
