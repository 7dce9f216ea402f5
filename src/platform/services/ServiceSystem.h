#pragma once

#include <functional>
#include <utility>

#include "platform/core/EngineSystem.h"
#include "platform/services/CallbackQueue.h"

namespace orv {

// Base of the platform services that live in the engine as systems (ads, game services): the answers they owe
// the game are posted with Answer and run on the main thread at the start of the next frame.
class ServiceSystem : public EngineSystem {
 public:
  // Back ends that override it call this first.
  void BeginFrame(Engine& /*engine*/) override { answers_.Run(); }

 protected:
  void Answer(std::function<void()> answer) { answers_.Post(std::move(answer)); }

 private:
  CallbackQueue answers_;
};

}  // namespace orv
