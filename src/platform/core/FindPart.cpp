/*
 * Resolves a path below an owner through GameObject::FindChild and turns a miss into a warning
 * naming owner and path; the null still reaches the caller.
 */
#include "platform/core/FindPart.h"

#include "platform/core/Log.h"

namespace orv {

GameObject* FindPart(const GameObject& owner, std::string_view path) {
  GameObject* part = owner.FindChild(path);
  if (!part) Log::Warn() << "'" << owner.name() << "' has no part '" << path << "'";
  return part;
}

namespace internal {

void LogPartWithoutComponent(const GameObject& owner, std::string_view path) {
  Log::Warn() << "part '" << path << "' of '" << owner.name() << "' lacks the component it is wired to";
}

}  // namespace internal

}  // namespace orv
