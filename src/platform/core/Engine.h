#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DelayedCalls.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/TweenEngine.h"

namespace orv {

// The engine runtime: owns the objects of the running scene, the clocks, the routine, delayed-call and tween
// schedulers, the scene manager and the systems (physics, input, rendering), and runs frames:
//   systems' BeginFrame (input) -> pending Starts -> fixed steps (FixedUpdate, systems' FixedStep, routines
//   waiting for a fixed step) -> Update -> routines and delayed calls due -> tweens -> LateUpdate ->
//   systems' Render -> destroys -> scene switch.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- objects
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds a template's tree, placed at a world position and z rotation (or, with a parent and no position,
  // at the parent's origin).
  GameObject& Instantiate(const Template& recipe, Vec3 position, float rotationZ = 0,
                          GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, GameObject* parent = nullptr);

  // Destroys at the end of the frame, or at the end of the frame in which `delay` seconds of game time pass.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);
  // Keeps the object's root alive across scene switches.
  void DontDestroyOnLoad(GameObject& object);

  // Lookups see active objects only, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (object->destroyPending_ || (!includeInactive && !object->activeInHierarchy_)) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (object->destroyPending_ || (!includeInactive && !object->activeInHierarchy_)) continue;
      for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
    return found;
  }
  std::size_t objectCount() const { return objects_.size(); }
  // The components listed as `Kind` (Component::ListAs) that are enabled on active objects and not being
  // destroyed, in the order FindObjectsOfType gives: by object, then by component, in creation order.
  template <class Kind>
  std::vector<Kind*> Listed() const {
    std::vector<Kind*> found;
    const std::size_t list = TypeIdOf<Kind>();
    if (list >= listed_.size()) return found;
    for (Component* c : listed_[list]) {
      if (!c->destroyPending_ && !c->gameObject_->destroyPending_) found.push_back(static_cast<Kind*>(c));
    }
    std::sort(found.begin(), found.end(), [](const Kind* a, const Kind* b) {
      const std::uint64_t objectA = a->gameObject().serial();
      const std::uint64_t objectB = b->gameObject().serial();
      return objectA != objectB ? objectA < objectB : a->serial() < b->serial();
    });
    return found;
  }

  // While a build scope is open, components added get Awake and OnEnable only when the outermost scope
  // closes, so that a builder can set fields first. Scene builders and Instantiate run inside one.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // Runs `build` and holds back what it made: the root objects it created are set inactive and kept across
  // a scene switch until ActivateStaged. Nothing of it wakes meanwhile.
  StagedScene BuildStaged(const std::function<void(Engine&)>& build);
  // Gives the staged objects back their own active state and wakes their components (Awake, OnEnable) in
  // the order they were added, as a build that ran now would. DiscardStaged destroys them unwoken (at the
  // end of the frame, or at a switch), those the builder kept too.
  void ActivateStaged(StagedScene& staged);
  void DiscardStaged(StagedScene& staged);

  // --- clocks and frames
  const Time& time() const { return time_; }
  void SetTimeScale(float scale);
  // Runs one frame of `realDeltaSeconds` of real time (clamped to Time::kMaximumDeltaTime).
  void Frame(float realDeltaSeconds);

  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  TweenEngine& tweens() { return tweens_; }
  SceneManager& scenes() { return scenes_; }

  // --- systems
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& system = *owned;
    systems_.push_back(std::move(owned));
    for (std::size_t hook = 0; hook < kSystemHookCount; ++hook) {
      if (DeclaresHook<T>(static_cast<SystemHook>(hook))) hooked_[hook].push_back(&system);
    }
    systemOfType_.clear();
    return system;
  }
  // The first system that is a T; the answer is kept per type until a system is added.
  template <class T>
  T* GetSystem() const {
    const std::size_t type = TypeIdOf<T>();
    if (type < systemOfType_.size() && systemOfType_[type].known)
      return static_cast<T*>(systemOfType_[type].system);
    T* found = nullptr;
    for (const auto& s : systems_) {
      if ((found = dynamic_cast<T*>(s.get()))) break;
    }
    if (systemOfType_.size() <= type) systemOfType_.resize(type + 1);
    systemOfType_[type] = {true, found};
    return found;
  }

  // The application asked to end (the runner stops after this frame).
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- application lifecycle, told by the runner. Losing the focus or being minimised pauses the
  // application; regaining the focus while not minimised resumes it. Each change reaches the components of
  // active objects (OnApplicationFocus, then OnApplicationPause) and then the systems.
  void SetApplicationFocus(bool focused);
  void SetApplicationMinimized(bool minimized);
  bool applicationFocused() const { return focused_; }
  bool applicationPaused() const { return !focused_ || minimized_; }
  // The end of the run, whatever ended it: OnApplicationQuit to the components of active objects, then the
  // systems' ApplicationQuit. Only the first call delivers.
  void DeliverApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  struct FrameList {
    std::vector<Ref<Component>> entries;
    std::size_t dead = 0;
  };
  enum class Phase { Fixed, Update, Late };

  void Register(Component& component);
  void AwakeAndEnable(Component& component);
  void QueueStart(Component& component);
  void RunPendingStarts();
  template <Phase phase>
  void RunPhase();
  void RunFixedStep();
  void RunDueDestroys();
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyAllExceptKept();
  void Unlink(GameObject& object);
  template <class F>
  void ForEachSystem(F&& call) {
    // By index: a system may add another while being called.
    for (std::size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
  }
  // The systems that declare the hook, in the order they were added.
  template <class F>
  void ForEachSystem(SystemHook hook, F&& call) {
    const std::vector<EngineSystem*>& systems = hooked_[static_cast<std::size_t>(hook)];
    for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
  }
  void MarkForDestroy(GameObject& object);
  void NotifyTransformChanged(GameObject& object);
  void NotifyLayerChanged(GameObject& object);
  // The components of active objects that have woken, in creation order, held by handles: a handler may
  // create or destroy objects.
  std::vector<Ref<Component>> ListeningComponents() const;
  template <class F>
  void DeliverToComponents(F&& call);
  void DeliverPause(bool wasPaused);

  Time time_;
  RoutineScheduler routines_{time_};
  DelayedCalls delayedCalls_{time_};
  TweenEngine tweens_;
  SceneManager scenes_{*this};
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::array<std::vector<EngineSystem*>, kSystemHookCount> hooked_;  // by SystemHook
  struct KnownSystem {
    bool known = false;
    void* system = nullptr;  // the T* found
  };
  mutable std::vector<KnownSystem> systemOfType_;   // by TypeIdOf<T>
  std::vector<std::vector<Component*>> listed_;     // by the kind's type id, unordered
  std::list<std::unique_ptr<GameObject>> objects_;  // creation order; erasing one is O(1)
  std::uint64_t nextSerial_ = 0;
  int buildDepth_ = 0;
  std::vector<Ref<Component>> awakeQueue_;
  // The last build's emptied queue, kept for its memory: each cell object of a map is a build of its own.
  std::vector<Ref<Component>> awakeSpare_;
  std::vector<Ref<Component>> startQueue_;
  FrameList fixedList_;
  FrameList updateList_;
  FrameList lateList_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<Component>> componentDestroys_;
  std::vector<Ref<GameObject>> objectDestroys_;
  bool destroysPending_ = false;
  bool quitRequested_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  bool quitDelivered_ = false;
};

}  // namespace orv
