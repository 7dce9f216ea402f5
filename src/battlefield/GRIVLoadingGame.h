#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace orv {

// The start-up component of the first scene, after the pack component: once the packs are open it records
// when the app was opened, resets what lasts one run of the app, brings the regenerating lives up to date and
// loads the menu scene in the background while the intro picture slides into place. The menu shows once it is
// loaded, and no earlier than kMinimumSeconds after start. It does nothing while the packs are broken: the
// error screen of the pack component speaks then.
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

 protected:
  void Start() override;

 private:
  Routine _LoadingScene();

  std::shared_ptr<AsyncOperation> _async;
  double _startTime = 0;
};

}  // namespace orv
