#pragma once

#include <cstddef>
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

// The hooks the frame calls on systems. The engine calls each only on the systems that declare it, so that a
// watched transform's change, say, is not a call to every system.
enum class SystemHook : std::size_t { BeginFrame, FixedStep, Render, TransformChanged, LayerChanged };
inline constexpr std::size_t kSystemHookCount = 5;

// Whether a system class declares the hook, itself or through a class between it and EngineSystem. A hook
// declared out of reach or overloaded counts as declared.
template <class T>
constexpr bool DeclaresHook(SystemHook hook) {
  switch (hook) {
    case SystemHook::BeginFrame:
      return !requires {
        requires std::is_same_v<decltype(&T::BeginFrame), void (EngineSystem::*)(Engine&)>;
      };
    case SystemHook::FixedStep:
      return !requires {
        requires std::is_same_v<decltype(&T::FixedStep), void (EngineSystem::*)(Engine&, float)>;
      };
    case SystemHook::Render:
      return !requires {
        requires std::is_same_v<decltype(&T::Render), void (EngineSystem::*)(Engine&)>;
      };
    case SystemHook::TransformChanged:
      return !requires {
        requires std::is_same_v<decltype(&T::TransformChanged), void (EngineSystem::*)(GameObject&)>;
      };
    case SystemHook::LayerChanged:
      return !requires {
        requires std::is_same_v<decltype(&T::LayerChanged), void (EngineSystem::*)(GameObject&)>;
      };
  }
  return true;
}

}  // namespace orv
