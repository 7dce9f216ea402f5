/*
 * Hands out numbers from 0 upwards, atomically, so concurrent callers get different ones.
 */
#include "platform/core/TypeId.h"

#include <atomic>

namespace orv {

std::size_t NextTypeId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace orv
