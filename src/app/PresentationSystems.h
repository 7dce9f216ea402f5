#pragma once

#include <memory>

namespace orv {

class AudioBackend;
class Engine;
class Renderer;

// Adds rendering (with the given renderer), input and audio (through the given back end) to an engine; the
// gallery's and the game's scenes find them with Engine::GetSystem.
void AddPresentationSystems(Engine& engine, std::unique_ptr<Renderer> renderer,
                            std::unique_ptr<AudioBackend> audio);

}  // namespace orv
