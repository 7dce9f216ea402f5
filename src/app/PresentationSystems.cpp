/*
 * Registers input, audio and rendering with an engine, in that order, and moves the given renderer
 * and audio back end into their systems, so the caller gives up both.
 */
#include "app/PresentationSystems.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"

namespace orv {

void AddPresentationSystems(Engine& engine, std::unique_ptr<Renderer> renderer,
                            std::unique_ptr<AudioBackend> audio) {
  // Input first: a frame begins by reading it.
  engine.AddSystem<InputSystem>();
  engine.AddSystem<AudioSystem>(std::move(audio));
  engine.AddSystem<RenderSystem>(std::move(renderer));
}

}  // namespace orv
