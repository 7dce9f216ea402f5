#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace orv {

class Component;
class GameObject;

// A scene built beside the running one, to take its place later (Engine::BuildStaged): its objects are
// inactive and none of its components has woken. Held by handles: the running scene may destroy them.
struct StagedScene {
  struct Root {
    Ref<GameObject> object;
    bool active = true;  // as the builder left it
    bool kept = false;   // kept across scene switches by the builder's own wish
  };
  std::vector<Root> roots;
  std::vector<Ref<Component>> components;  // in the order they were added
  bool built = false;
};

}  // namespace orv
