#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace orv {

// Base of the scene services that keep exactly one live instance per type across scene changes. T is the
// derived component type.
//
// When such a component is created it becomes the instance and its object is kept alive across scene loads,
// unless a live instance of T already exists: then the newcomer's object is destroyed. Derived types that
// override Awake call AwakeSingleton() first and do their own set-up only when it returns true.
template <class T>
class GRIVSingleton : public Component {
 public:
  // The live instance: the recorded one, else the first live T in the scene, else a new object named after
  // T's type with a T component.
  static T& Instance(Engine& engine) {
    if (T* live = Live()) return *live;
    if (T* found = engine.FindObjectOfType<T>()) {
      instance_ = found;
      return *found;
    }
    return engine.CreateObject(TypeName()).template AddComponent<T>();
  }

  // The recorded instance while it lives, without looking for or making one.
  static T* Live() {
    T* instance = instance_.get();
    return instance && !instance->gameObject().destroyPending() ? instance : nullptr;
  }

  // T's unqualified type name, as the object made by Instance is called.
  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
  }

 protected:
  void Awake() override { AwakeSingleton(); }

  // The creation step: true when this component is now the instance, false when it destroyed itself as a
  // copy.
  bool AwakeSingleton() {
    T* live = Live();
    if (live && live != this) {
      engine().Destroy(gameObject());
      return false;
    }
    instance_ = static_cast<T*>(this);
    engine().DontDestroyOnLoad(gameObject());
    return true;
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace orv
