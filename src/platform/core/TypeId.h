#pragma once

#include <cstddef>

namespace orv {

// A small number per class, given out at first use: an index for tables kept per class (the engine's lists of
// components by kind), cheaper to look up than a type's name.
std::size_t NextTypeId();

template <class T>
std::size_t TypeIdOf() {
  static const std::size_t id = NextTypeId();
  return id;
}

}  // namespace orv
