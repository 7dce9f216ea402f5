#pragma once

#include <string>

#include "platform/core/Component.h"

namespace orv {

class Engine;
class GameObject;

// Tells the player, on screen, that progress cannot be saved in this run (the settings store's SaveProblem():
// a file or folder they may not write, a store that cannot be used): a banner over every scene, for
// kShownSeconds of real time from the first frame, then gone. The store logs the cause when it opens.
class SaveProblemNotice : public Component {
 public:
  static constexpr float kShownSeconds = 10;
  static constexpr const char* kPrefix = "Progress cannot be saved: ";

  // Opens the game's settings store and, if it cannot save, shows the banner; returns the banner's object,
  // or nullptr when there is nothing to tell. Called once, at start-up.
  static GameObject* ShowIfNeeded(Engine& engine);
  static std::string TextFor(const std::string& problem) { return kPrefix + problem; }

 protected:
  void Update() override;

 private:
  double shownAt_ = -1;
};

}  // namespace orv
