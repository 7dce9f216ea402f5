#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace orv {

class Closable;

// The open Closables of the running scene, topmost first: the one opened last above the others, every base
// one below. At the start of each frame in which the back key went down, the topmost one's back action runs
// (if it may be closed now), and only that one.
class BackStack : public EngineSystem {
 public:
  // The engine's back stack, added at first use.
  static BackStack& Of(Engine& engine);

  void Open(Closable& closable);
  void Close(Closable& closable);

  // The topmost open one, or none.
  Closable* Top() const;
  // A popup (not a base) is open.
  bool popupOpen() const;
  // Runs the topmost one's back action; false when none ran.
  bool Back();

  void BeginFrame(Engine& engine) override;

 private:
  std::vector<Ref<Closable>> open_;
  unsigned long long nextOrder_ = 1;
};

}  // namespace orv
