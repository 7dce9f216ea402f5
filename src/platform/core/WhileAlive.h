#pragma once

#include <functional>
#include <utility>

#include "platform/core/Ref.h"

namespace orv {

// A callable for listeners and callbacks that outlive their owner: it calls `call` on `target` (a member
// function, or a callable taking the target first) with its own arguments while the target lives, and does
// nothing once it is destroyed.
template <class T, class Call>
auto WhileAlive(T& target, Call call) {
  return [ref = Ref<T>(target), call = std::move(call)](auto&&... args) {
    if (T* object = ref.get()) std::invoke(call, *object, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace orv
