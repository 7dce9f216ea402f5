#pragma once

#include <functional>
#include <string>

namespace orv {

class GameObject;

// A recipe for an object tree (a "prefab"): Engine::Instantiate makes the root and hands it to build, which
// adds components, children and field values. Awake runs for the whole tree once build returns.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace orv
