#pragma once

#include <type_traits>

namespace orv {

class Engine;
class GameObject;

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
  // A watched transform (Transform::Watch) changed, by itself or through an ancestor. Systems that mirror
  // transforms (physics) learn of code-made moves this way instead of polling every object.
  virtual void TransformChanged(GameObject& /*object*/) {}
  // An object's layer changed.
  virtual void LayerChanged(GameObject& /*object*/) {}
  // The application paused (true) or resumed, and the application quits; systems hear them after the
  // components, so that what the components wrote on the way out is there to be saved.
  virtual void ApplicationPaused(Engine& /*engine*/, bool /*paused*/) {}
  virtual void ApplicationQuit(Engine& /*engine*/) {}
};

// A system class that leaves TransformChanged as EngineSystem has it: the engine need not call it on every
// move. An override out of reach or overloaded counts as declared.
template <class T>
concept InheritsTransformChanged = requires {
  requires std::is_same_v<decltype(&T::TransformChanged), void (EngineSystem::*)(GameObject&)>;
};

}  // namespace orv
