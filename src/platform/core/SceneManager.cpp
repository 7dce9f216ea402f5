#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace orv {

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    Log::Error() << "no scene named \"" << name << "\"";
    return;
  }
  pending_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Error() << "no scene named \"" << name << "\"";
    return operation;
  }
  asyncName_ = std::string(name);
  async_ = operation;
  return operation;
}

void SceneManager::Process() {
  if (pending_) {
    const std::string name = *pending_;
    pending_.reset();
    async_.reset();
    Switch(name);
    return;
  }
  if (!async_) return;
  // Building a scene is quick work done at the switch, so the background part is done within one frame.
  if (async_->progress < 0.9f) {
    async_->progress = 0.9f;
    return;
  }
  if (!async_->allowSceneActivation) return;
  auto operation = std::move(async_);
  Switch(asyncName_);
  operation->progress = 1;
  operation->isDone = true;
}

void SceneManager::Switch(const std::string& name) {
  engine_.DestroyAllExceptKept();
  active_ = name;
  Engine::BuildScope scope(engine_);
  builders_.at(name)(engine_);
}

}  // namespace orv
