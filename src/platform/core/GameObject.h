#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace orv {

class Engine;

// A scene object: name, tag, physics layer (0..31), active flag, an ordered list of children, a transform and
// components. Objects are made by Engine::CreateObject or Engine::Instantiate and owned by the engine; hold
// them through Ref<GameObject>, which reads as none once the object is destroyed.
class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name, std::uint64_t serial);
  ~GameObject() override;

  Engine& engine() const { return engine_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world position and rotation are kept, else the local ones.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
  const std::vector<GameObject*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;
  int GetSiblingIndex() const;
  GameObject& root();

  // Adds a component. Outside a build it gets Awake and OnEnable at once if the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    component.typeId_ = TypeIdOf<T>();
    component.hearsContacts_ = !InheritsContactHandlers<T>;
    Attach(std::move(owned));
    return component;
  }

  // First component of type T (subclasses included) that is not being destroyed, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* typed = As<T>(*c)) return typed;
    }
    return nullptr;
  }
  // GetComponent with the answer kept in `kept` for the next call. While the kept one lives on this object
  // and is not being destroyed it is still the first T (components only join after it and only leave
  // through being destroyed), so the components are walked only when it is not.
  template <class T>
  T* GetComponent(Ref<T>& kept) const {
    T* known = kept.get();
    if (known) {
      const Component& component = *known;
      if (!component.destroyPending_ && component.gameObject_ == this) return known;
    }
    T* found = GetComponent<T>();
    kept = found;
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
  }
  // The same, added to the end of `found`, so that a caller on a hot path can reuse one buffer.
  template <class T>
  void GetComponents(std::vector<T*>& found) const {
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* typed = As<T>(*c)) found.push_back(typed);
    }
  }
  // The component as a T (subclasses included), or nullptr: what dynamic_cast answers, remembered per class
  // the component was made as, so that look-ups on hot paths cost a table read.
  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return &component;
    } else if constexpr (std::is_base_of_v<Component, T>) {
      if (component.typeId_ == Component::kUnknownType) return dynamic_cast<T*>(&component);
      signed char& known = Component::KnownKind(component.typeId_, TypeIdOf<T>());
      if (known < 0) known = dynamic_cast<T*>(&component) ? 1 : 0;
      return known ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);  // an interface beside Component
    }
  }
  // Depth first, this object first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // The same, added to the end of `found`.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
    CollectInChildren(found, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (auto* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Removes a component at the end of the frame; from now on lookups no longer see it.
  void RemoveComponent(Component& component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyPending() const { return destroyPending_; }
  // Changes whenever what GetComponentsInChildren finds from this object may have changed while its own
  // activeInHierarchy stays: a child or a component at or below it added or taken away, one of those
  // components being destroyed, an object at or below it shown or hidden. Lets a caller keep what it
  // collected until then.
  std::uint64_t subtreeVersion() const { return subtreeVersion_; }
  // Whether a component of it may handle contact events (its class declares a handler); the contact dispatch
  // passes other objects by.
  bool hearsContacts() const { return contactHearers_ > 0; }
  std::uint64_t serial() const { return serial_; }

 private:
  friend class Engine;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  void ForgetChild(const GameObject& child);
  void SubtreeChanged();  // of this object and each of its ancestors
  void UpdateActiveInHierarchy(bool parentActive);
  void Activate();
  void Deactivate();
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(found);
    for (GameObject* child : children_) child->CollectInChildren(found, includeInactive);
  }

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool keepOnLoad_ = false;
  int contactHearers_ = 0;  // components that hear contacts, until they are removed
  std::uint64_t serial_;
  std::uint64_t subtreeVersion_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::list<std::unique_ptr<GameObject>>::iterator place_;  // in the engine's object list
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace orv
