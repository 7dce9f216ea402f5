#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace orv {

// The answers a platform service owes the game (an ad closed, a sign-in ended, a score submitted). They may
// be posted from any thread; Run(), called by the service at the start of each frame on the main thread,
// calls them in the order they were posted. An answer posted while Run() is calling others waits for the next
// frame, so a request made from inside an answer is never answered within the same call.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback);
  void Run();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace orv
