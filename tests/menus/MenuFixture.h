#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Key.h"
#include "support/ProfileFixture.h"

namespace orv {
class GRIVGameMenuManager;
class GRIVSelectStageLevel;
class InputSystem;
class RecordingAudioBackend;
}  // namespace orv

namespace orv::test {

// The real start-up, menu and battle scenes on a fresh profile: test packs (twelve campaign maps, three
// picture maps, silent sounds; or the build's own packs), input, a recording audio back end and an off-screen
// screen (1280 x 720 unless set), stepped on the headless 1/60 s clock. Buttons are pressed by clicks at
// their centres.
class MenuFixture : public ProfileFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // The app's first scene, as a start of the app.
  void StartApp();
  // The menu scene directly (the packs opened as the start-up would).
  void OpenMenu();
  void Frames(int count);
  void RunFor(float seconds);

  Engine& engine() { return *engine_; }
  const std::string& ActiveScene() const;
  // An object of the menu canvas by its path below the canvas ("Menu/Entries/BtnPlay"); throws if none.
  GameObject& Ui(std::string_view path);
  bool Shown(std::string_view path) { return Ui(path).activeInHierarchy(); }
  // A click at the centre of the object's rectangle, then one frame.
  void Click(GameObject& object);
  void Click(std::string_view path) { Click(Ui(path)); }
  // Clicks, then waits out the menu's panel delay.
  void ClickAndWait(std::string_view path);
  void PressKey(orv::Key key);

  GRIVGameMenuManager& Menu();
  GRIVSelectStageLevel& Select();
  // The stage button, the map button (campaign index) and the stage panel of the selection.
  GameObject& StageButton(int stage);
  GameObject& MapButton(int index);
  std::string PopupText();
  RecordingAudioBackend& Audio() { return *audio_; }
  // How many button sounds were played since the last call.
  int ButtonSounds();

  // Set before SetUp.
  bool useBuildPacks = false;
  int width = 1280;
  int height = 720;

  // Runs `body` on a fresh fixture at a wide and at a square screen size, for screenshots of both.
  template <typename Body>
  void AtWideAndSquareScreens(Body body) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      TearDown();
      width = w;
      height = h;
      SetUp();
      body(w);
    }
  }

 private:
  std::unique_ptr<Engine> engine_;
  RecordingAudioBackend* audio_ = nullptr;
  std::size_t soundsSeen_ = 0;
};

}  // namespace orv::test
