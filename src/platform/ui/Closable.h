#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;

// Marks a popup, panel or overlay that the back key closes while it is the topmost one open: it joins the
// engine's back stack while its object is active. A base one is a screen's own back action (the menu's quit
// question, the battle's pause): it lies under every other, so it acts only when nothing else is open.
// While the topmost one may not be closed yet (mayClose answers false, an ad still counting down) the back
// key does nothing at all, so that nothing under it acts either.
//
// The buttons of the topmost one are those that keys and the pad reach (see FocusNavigator): all below
// `scope` (none: its own object).
class Closable : public Component {
 public:
  std::function<void()> onBack;
  std::function<bool()> mayClose;
  bool base = false;
  Ref<GameObject> scope;
  // The button that takes the focus when this one opens; none: the first one in the scope.
  Ref<Button> firstFocus;

  bool MayClose() const { return !mayClose || mayClose(); }
  GameObject& focusScope() const { return scope ? *scope.get() : gameObject(); }
  // The order in which the open ones opened; later ones lie above.
  unsigned long long openedAt() const { return openedAt_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BackStack;
  unsigned long long openedAt_ = 0;
};

}  // namespace orv
