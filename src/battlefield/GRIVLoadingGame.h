#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace orv {

// The start-up component of the first scene, after the pack component: once the packs are open it records
// when the app was opened, resets what lasts one run of the app, brings the regenerating lives up to date and
// builds the menu scene beside the start-up's while the intro picture slides into place (it wakes at the
// switch). The menu shows once it is loaded, and no earlier than kMinimumSeconds after start. It does nothing
// while the packs are broken: the error screen of the pack component speaks then.
class GRIVLoadingGame : public Component {
 public:
  static constexpr float kIntroSeconds = 2.975f;
  static constexpr float kMinimumSeconds = 3;

  // Set when the scene is built: the intro picture, moved to y = 0 while the menu loads.
  Ref<GameObject> objectMenu;

  // How far the way to the menu has come, 0 to 1: the load and the minimum time, whichever is behind.
  float progress() const;

  // Resets what lasts one run of the app (the tank's level, the score, the spare tanks, ...), as the start-up
  // does; also for a battle started directly from the command line.
  static void ResetRunState();
  // The menu's first frame: the first time after a start-up, logs how long after the process began it came
  // ("startup: menu shown after ... ms"), beside the engine's real clock then (`clockSeconds`): windowed the
  // two agree and the hold of kMinimumSeconds is part of both; headless the clock is virtual, so the wall
  // figure is what the start-up costs.
  static void NoteMenuShown(double clockSeconds);

 protected:
  void Start() override;

 private:
  Routine _LoadingScene();

  std::shared_ptr<AsyncOperation> _async;
  double _startTime = 0;
  // A start-up ran in this process and its menu has not been shown yet.
  static inline bool menuAwaited_ = false;
};

}  // namespace orv
