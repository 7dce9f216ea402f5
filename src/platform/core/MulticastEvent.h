#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

// An event with any number of subscribers, called in the order they subscribed; raising it with none does
// nothing. The subscriber list is never changed in place: subscribing and unsubscribing build a new list and
// publish it with a compare-and-swap, retried if another change got in first. A raise calls the list it found
// when it began, so handlers that subscribe or unsubscribe (themselves or others) while the event is raised
// leave that raise and the list whole; the change applies from the next raise.
template <class... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;
  // Names one subscription for Remove; never 0.
  using Subscription = std::uint64_t;

  MulticastEvent() = default;
  MulticastEvent(const MulticastEvent&) = delete;
  MulticastEvent& operator=(const MulticastEvent&) = delete;

  Subscription Add(Handler handler) {
    const Subscription id = nextId_.fetch_add(1, std::memory_order_relaxed);
    auto entry = std::make_shared<const Entry>(Entry{id, std::move(handler)});
    Replace([&entry](List& list) {
      list.push_back(entry);
      return true;
    });
    return id;
  }

  // Whether the subscription was there.
  bool Remove(Subscription id) {
    return Replace(
        [id](List& list) { return std::erase_if(list, [id](const auto& e) { return e->id == id; }) > 0; });
  }

  void Clear() { subscribers_.store(nullptr); }

  std::size_t size() const {
    const auto list = subscribers_.load();
    return list ? list->size() : 0;
  }

  void Raise(Args... args) const {
    const auto list = subscribers_.load();
    if (!list) return;
    for (const auto& entry : *list) entry->handler(args...);
  }

 private:
  struct Entry {
    Subscription id;
    Handler handler;
  };
  using List = std::vector<std::shared_ptr<const Entry>>;

  // Applies `change` to a copy of the current list and publishes the copy, unless `change` says it changed
  // nothing. Returns what `change` said.
  template <class Change>
  bool Replace(Change change) {
    auto current = subscribers_.load();
    while (true) {
      auto next = std::make_shared<List>(current ? *current : List{});
      if (!change(*next)) return false;
      std::shared_ptr<const List> published = std::move(next);
      if (subscribers_.compare_exchange_weak(current, published)) return true;
    }
  }

  std::atomic<std::shared_ptr<const List>> subscribers_;
  std::atomic<Subscription> nextId_{1};
};

}  // namespace orv
