#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeId.h"
#include "platform/core/Vector.h"

namespace orv {

class Collider2D;
class Collision2D;
class Engine;
class GameObject;
class Transform;
struct Time;

// A behaviour attached to a GameObject. The engine calls the hooks below:
//   Awake, OnEnable   when the object is created active (after the template or scene builder finishes) or
//   first
//                     activated; OnEnable again on every re-activation or re-enabling
//   Start             once, at the beginning of the first frame in which the component is active and enabled
//   FixedUpdate       every fixed step; Update and LateUpdate every frame (active and enabled components
//   only) OnDisable         on deactivation, disabling and before OnDestroy OnDestroy         when the object
//   or component is destroyed (only if Awake ran)
// Routines and delayed calls belong to the component and stop when its object is deactivated or destroyed;
// disabling the component alone stops neither.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  const Time& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  std::uint64_t serial() const { return serial_; }

  template <class T>
  T* GetComponent() const;

  // Routines.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls of methods registered by name.
  template <class T>
  void Invokable(std::string name, void (T::*method)()) {
    invokables_[std::move(name)] = [this, method] { (static_cast<T*>(this)->*method)(); };
  }
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float period);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Physics contacts, dispatched after each step to the components of the collider's object and of its
  // body's.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

  // The application's lifecycle, delivered to the components of active objects: focus lost (false) or
  // regained (true); paused (true: focus lost or minimised) or resumed (false); quitting, once, whatever
  // asked for the end (window close, a quit button, a signal).
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the engine that a component has no per-frame work, so it leaves the frame lists.
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Keeps this component in the engine's list of `Kind` (Engine::Listed) while it is enabled on an active
  // object, so that drawing and hit tests need not scan the scene. Called from the constructor of `Kind`.
  template <class Kind>
  void ListAs() {
    ListIn(TypeIdOf<Kind>());
  }

 private:
  friend class GameObject;
  friend class Engine;
  friend class RoutineScheduler;
  friend class DelayedCalls;

  void CallInvokable(const std::string& name);
  void ForgetRoutine(const RoutineState& state);
  // The hooks with the engine's lists kept in step: listed from OnEnable until OnDisable.
  void Enable();
  void Disable();
  void SetListed(bool listed);
  void ListIn(std::size_t list);

  GameObject* gameObject_ = nullptr;
  std::uint64_t serial_ = 0;  // creation order
  // The class it was made as (TypeIdOf), for look-ups by type without a dynamic_cast each time.
  std::size_t typeId_ = kUnknownType;
  static constexpr std::size_t kUnknownType = static_cast<std::size_t>(-1);
  // Whether a component made as class `made` is also a `wanted`: -1 not yet known, else 0 or 1. Class-level,
  // filled at the first look-up of each pair; read inline, as every GetComponent asks it.
  static signed char& KnownKind(std::size_t made, std::size_t wanted) {
    if (made < knownKinds_.size()) {
      std::vector<signed char>& row = knownKinds_[made];
      if (wanted < row.size()) return row[wanted];
    }
    return MakeKnownKind(made, wanted);
  }
  [[gnu::noinline]] static signed char& MakeKnownKind(std::size_t made, std::size_t wanted);
  static inline std::vector<std::vector<signed char>> knownKinds_;  // by made, then wanted
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool listed_ = false;
  bool hearsContacts_ = false;  // its class declares a contact handler
  // The engine lists this component belongs in, and where in each it stands while listed.
  struct Listing {
    std::size_t list;
    std::size_t position;
  };
  std::vector<Listing> listings_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::unordered_map<std::string, std::function<void()>> invokables_;
};

// A component class that declares none of the contact handlers, itself or through a class between it and
// Component: the contact dispatch may pass its objects by. A handler declared out of reach or overloaded
// counts as declared.
template <class T>
concept InheritsContactHandlers = requires {
  requires std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)>;
  requires std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>;
  requires std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(Collision2D&)>;
  requires std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(Collision2D&)>;
};

}  // namespace orv

#include "platform/core/GameObject.h"
