#pragma once

namespace orv {

class Engine;

// A service the frame loop drives at fixed points (input, physics, rendering). Added with Engine::AddSystem.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Start of a frame, before anything else: reading input.
  virtual void BeginFrame(Engine& /*engine*/) {}
  // Inside each fixed step, after FixedUpdate: the physics step and its contact events.
  virtual void FixedStep(Engine& /*engine*/, float /*deltaTime*/) {}
  // After LateUpdate.
  virtual void Render(Engine& /*engine*/) {}
};

}  // namespace orv
