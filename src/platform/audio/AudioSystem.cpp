/*
 * Passes each frame's real elapsed time to the audio back end.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Engine.h"

namespace orv {

void AudioSystem::BeginFrame(Engine& engine) {
  backend_->Advance(engine.time().unscaledDeltaTime);
}

}  // namespace orv
