#include "services/GRIVFirebaseManager.h"

#include "platform/core/Engine.h"

namespace orv {

GRIVFirebaseManager& GRIVFirebaseManager::Instance(Engine& engine) {
  const std::lock_guard lock(_lock);
  GRIVFirebaseManager& instance = GRIVSingleton::Instance(engine);
  // One placed in a scene by hand carries another name until it is first asked for.
  instance.gameObject().SetName(TypeName());
  return instance;
}

}  // namespace orv
