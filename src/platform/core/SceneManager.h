#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/StagedScene.h"

namespace orv {

class Engine;

// Progress of a background scene load. Progress climbs to 0.9 and holds there until allowSceneActivation is
// set; the switch then happens at the end of that frame and progress becomes 1.
struct AsyncOperation {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Scenes by name: each is a builder function that creates the scene's objects.
class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;

  // Replaces the scene at the end of the frame. Unknown names are logged and ignored.
  void LoadScene(std::string_view name);
  // With `buildWhileWaiting` the new scene's objects are made in the background part of the load, beside the
  // running scene, inactive; at the switch the running scene is destroyed and they wake, in the order they
  // were added, as if built then. A builder that runs this way must not look for the running scene's
  // objects.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, bool buildWhileWaiting = false);

  const std::string& activeSceneName() const { return active_; }

  // End of frame: performs a requested switch.
  void Process();

 private:
  void Switch(const std::string& name);

  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::optional<std::string> pending_;
  std::string asyncName_;
  std::shared_ptr<AsyncOperation> async_;
  bool buildWhileWaiting_ = false;
  StagedScene staged_;
};

}  // namespace orv
