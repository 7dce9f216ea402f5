#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/content/ContentPacks.h"

namespace orv {

// Values made from the content packs, kept by name for the rest of the run; a change of the packs drops them
// all. What could not be made is not kept, so it is looked for again when asked again. Any thread.
template <class T>
class PackCache {
 public:
  // The value kept under the name, or read(name) (a std::shared_ptr<T>, null when it cannot be made).
  template <class Read>
  std::shared_ptr<T> Get(std::string_view name, Read&& read) {
    const std::scoped_lock hold(lock_);
    if (const std::uint64_t changes = ContentPacks::changes(); changes != packChanges_) {
      kept_.clear();
      packChanges_ = changes;
    }
    if (const auto found = kept_.find(name); found != kept_.end()) return found->second;
    std::shared_ptr<T> value = read(name);
    if (value) kept_.emplace(std::string(name), value);
    return value;
  }

 private:
  std::mutex lock_;
  std::uint64_t packChanges_ = 0;
  std::map<std::string, std::shared_ptr<T>, std::less<>> kept_;
};

}  // namespace orv
