#include "platform/ui/BackStack.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Closable.h"
#include "platform/ui/FocusNavigator.h"

namespace orv {

BackStack& BackStack::Of(Engine& engine) {
  if (auto* stack = engine.GetSystem<BackStack>()) return *stack;
  auto& stack = engine.AddSystem<BackStack>();
  // After the stack, so that a popup closed by the back key hands the focus on in the same frame.
  FocusNavigator::Of(engine);
  return stack;
}

void BackStack::Open(Closable& closable) {
  Close(closable);
  closable.openedAt_ = nextOrder_++;
  open_.emplace_back(closable);
}

void BackStack::Close(Closable& closable) {
  std::erase_if(open_, [&closable](const Ref<Closable>& c) { return !c || c.get() == &closable; });
}

Closable* BackStack::Top() const {
  Closable* top = nullptr;
  for (const Ref<Closable>& ref : open_) {
    Closable* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    const bool above =
        !top || (top->base && !c->base) || (top->base == c->base && c->openedAt() > top->openedAt());
    if (above) top = c;
  }
  return top;
}

bool BackStack::popupOpen() const {
  const Closable* top = Top();
  return top && !top->base;
}

bool BackStack::Back() {
  Closable* top = Top();
  if (!top || !top->MayClose() || !top->onBack) return false;
  // The action may close the popup and so destroy the copy of the action being run.
  const auto action = top->onBack;
  action();
  return true;
}

void BackStack::BeginFrame(Engine& engine) {
  const auto* input = engine.GetSystem<InputSystem>();
  if (input && input->hasBackKey && input->backKeyDown()) Back();
}

}  // namespace orv
