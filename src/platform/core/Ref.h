#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace orv {

// Base of everything a Ref can point to. Each instance owns a life token; a Ref watches the token, so it
// reads as "none" once the instance is gone, whoever held it.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<void> life_;
};

// A non-owning handle to an Object that can never dangle: once the object is destroyed the handle equals
// nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: "none" converts implicitly, as a pointer would
  Ref(T* object) : ptr_(object) {  // NOLINT: handles are made from pointers and references freely
    if (object) life_ = object->LifeToken();
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const {
    T* object = get();
    assert(object && "use of a destroyed object");
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  // The same handle as another type (nullptr when the object is not one).
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace orv
