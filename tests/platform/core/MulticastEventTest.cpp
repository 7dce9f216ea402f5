/*
 * Subscribes handlers to an event, raises it and records which ones are called and in what order.
 * Add returns a subscription that Remove takes back once, and a raise works on the list as it
 * stood when it began. That same rule lets several threads add, raise and remove at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/MulticastEvent.h"

namespace orv {
namespace {

TEST(MulticastEvent, CallsSubscribersInOrderUntilRemoved) {
  MulticastEvent<int> event;
  event.Raise(1);  // no subscriber: nothing happens
  std::vector<std::string> heard;
  const auto a = event.Add([&](int n) { heard.push_back("a" + std::to_string(n)); });
  const auto b = event.Add([&](int n) { heard.push_back("b" + std::to_string(n)); });
  event.Raise(2);
  EXPECT_TRUE(event.Remove(a));
  EXPECT_FALSE(event.Remove(a));
  event.Raise(3);
  EXPECT_TRUE(event.Remove(b));
  event.Raise(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "b3"}));
  EXPECT_EQ(event.size(), 0u);
}

// A handler that unsubscribes itself and subscribes another while the event is raised: the raise under way
// calls the list it began with, the next raise the changed one.
TEST(MulticastEvent, ChangesDuringARaiseApplyFromTheNextRaise) {
  MulticastEvent<> event;
  std::vector<std::string> heard;
  // Declared before the handler exists, because the handler captures it by reference and Add fills
  // it only afterwards.
  MulticastEvent<>::Subscription self = 0;
  self = event.Add([&] {
    heard.push_back("once");
    event.Remove(self);
    event.Add([&] { heard.push_back("late"); });
  });
  event.Add([&] { heard.push_back("steady"); });
  event.Raise();
  event.Raise();
  // The first raise gives "once" and "steady"; the second gives "steady" and then "late", which
  // was added at the end.
  EXPECT_EQ(heard, (std::vector<std::string>{"once", "steady", "steady", "late"}));
}

TEST(MulticastEvent, ConcurrentSubscribersLeaveTheListWhole) {
  MulticastEvent<> event;
  constexpr int kThreads = 4;
  constexpr int kRounds = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&event] {
      // One subscriber per thread stays for good, so a lost update would show in the final size of
      // 4 + 1.
      event.Add([] {});
      for (int i = 0; i < kRounds; ++i) {
        const auto passing = event.Add([] {});
        event.Raise();
        EXPECT_TRUE(event.Remove(passing));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // A plain int is enough, as the threads have been joined.
  int calls = 0;
  event.Add([&calls] { ++calls; });
  event.Raise();
  EXPECT_EQ(event.size(), static_cast<std::size_t>(kThreads + 1));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace orv
