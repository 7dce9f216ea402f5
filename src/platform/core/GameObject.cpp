/*
 * Keeps an object's place in the tree, its components and its active state consistent. SetActive
 * and SetParent both end in UpdateActiveInHierarchy, which compares the effective state with the
 * stored one and, on a change, runs Activate or Deactivate here before going down to the children.
 * Changes to children, components or the own active flag also raise a version number on the object
 * and its ancestors.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace orv {

GameObject::GameObject(Engine& engine, std::string name, std::uint64_t serial)
    : engine_(engine), name_(std::move(name)), serial_(serial) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  const int clamped = std::clamp(layer, 0, 31);
  if (clamped == layer_) return;
  layer_ = clamped;
  engine_.NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  SubtreeChanged();
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Setting an object active under an inactive parent gives false && true, equal to the stored
  // false, so no callback runs until the parent turns active.
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
  // Callbacks may re-parent children; walk a copy.
  const std::vector<GameObject*> kids = children_;
  for (GameObject* child : kids) {
    // A child moved away by a callback has already been updated by SetParent. The current flag is
    // passed on, since a callback may have switched this object again.
    if (child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
  }
}

void GameObject::Activate() {
  // Size and active flag are read again on each pass: a callback may add components or deactivate
  // this object, which ends the loop.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (c.destroyPending_) continue;
    if (!c.awakened_) {
      // Inside a build the pending Awake runs when the build closes.
      if (engine_.buildDepth_ == 0) engine_.AwakeAndEnable(c);
    } else if (c.enabled_) {
      c.Enable();
      engine_.QueueStart(c);
    }
  }
}

void GameObject::Deactivate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.awakened_ && c.enabled_ && !c.destroyPending_) c.Disable();
    // Routines and delayed calls end for disabled components too, not only for those that get
    // Disable.
    c.StopAllRoutines();
    c.CancelInvoke();
  }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // Read while the old parent still applies; both values are put back after the switch.
  const Vec3 worldPosition = transform_.position();
  const float worldRotation = transform_.eulerZ();
  if (parent_) parent_->ForgetChild(*this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->SubtreeChanged();
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetEulerZ(worldRotation);
  } else {
    transform_.MarkChanged();
  }
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Takes the first child of each name, active or not, without backtracking. "a/b" looks for "a"
// here, then "b" below it; an empty path gives nullptr.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* child : at->children_) {
      if (child->name_ == name) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

GameObject& GameObject::root() {
  GameObject* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

void GameObject::ForgetChild(const GameObject& child) {
  // A child is listed once; a layer may hold hundreds of cell objects, so no full pass as std::erase makes.
  const auto it = std::find(children_.begin(), children_.end(), &child);
  if (it == children_.end()) return;
  children_.erase(it);
  SubtreeChanged();
}

void GameObject::SubtreeChanged() {
  // Goes up to the root, so a change deep in the tree shows in the version of each ancestor.
  for (GameObject* o = this; o; o = o->parent_) ++o->subtreeVersion_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Most objects get a few components; growing one at a time would reallocate for each.
  if (components_.empty()) components_.reserve(4);
  c.gameObject_ = this;
  // Serials grow with each attach, which lets Engine::Listed order one object's components by
  // creation.
  c.serial_ = engine_.nextSerial_++;
  if (c.hearsContacts_) ++contactHearers_;
  components_.push_back(std::move(component));
  SubtreeChanged();
  engine_.Register(c);
}

void GameObject::RemoveComponent(Component& component) {
  engine_.Destroy(component);
}

}  // namespace orv
