/*
 * Keeps a table of named builder functions and swaps the running scene for another one. The load
 * calls just record a request; Process carries it out through Switch, which destroys the old scene
 * before the new one is built or activated. A background load needs at least two Process calls:
 * one brings progress to 0.9, a later one switches.
 */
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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, bool buildWhileWaiting) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    Log::Error() << "no scene named \"" << name << "\"";
    return operation;
  }
  // Objects staged for an earlier request are dropped first, as staged_ holds one scene at a time.
  engine_.DiscardStaged(staged_);
  asyncName_ = std::string(name);
  async_ = operation;
  buildWhileWaiting_ = buildWhileWaiting;
  return operation;
}

void SceneManager::Process() {
  if (pending_) {
    const std::string name = *pending_;
    // Cleared before Switch, so a builder that calls LoadScene leaves its request for the next
    // Process.
    pending_.reset();
    async_.reset();
    engine_.DiscardStaged(staged_);
    Switch(name);
    return;
  }
  if (!async_) return;
  // The background part is done within one frame: building a scene is quick work, done now or at the switch.
  if (async_->progress < 0.9f) {
    if (buildWhileWaiting_) staged_ = engine_.BuildStaged(builders_.at(asyncName_));
    async_->progress = 0.9f;
    return;
  }
  if (!async_->allowSceneActivation) return;
  // Taken out before Switch, so an operation stored by a builder that starts another background
  // load is not overwritten here.
  auto operation = std::move(async_);
  Switch(asyncName_);
  operation->progress = 1;
  operation->isDone = true;
}

void SceneManager::Switch(const std::string& name) {
  engine_.DestroyAllExceptKept();
  active_ = name;
  if (staged_.built) {
    engine_.ActivateStaged(staged_);
    return;
  }
  Engine::BuildScope scope(engine_);
  builders_.at(name)(engine_);
}

}  // namespace orv
