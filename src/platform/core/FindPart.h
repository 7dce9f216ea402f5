#pragma once

#include <string_view>

#include "platform/core/GameObject.h"

namespace orv {

// The part of an object tree reached by its name (a path of names separated by '/'), for a component that
// wires itself once to the parts of a tree another piece of code built. A missing part, or one without the
// component asked for, is logged here by name; the caller keeps a none handle, so a renamed or moved part is
// reported at once instead of silently doing nothing.
GameObject* FindPart(const GameObject& owner, std::string_view path);

namespace internal {
void LogPartWithoutComponent(const GameObject& owner, std::string_view path);
}  // namespace internal

// The part's component of type T, or nullptr (logged).
template <class T>
T* FindPart(const GameObject& owner, std::string_view path) {
  GameObject* part = FindPart(owner, path);
  if (!part) return nullptr;
  T* component = part->GetComponent<T>();
  if (!component) internal::LogPartWithoutComponent(owner, path);
  return component;
}

}  // namespace orv
