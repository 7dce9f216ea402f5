#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace orv {

class Button;
class Closable;
class GameObject;
class InputSystem;

// Menus by keyboard and pad. The buttons that keys reach are the active, interactable ones below the scope of
// the topmost open Closable (the open screen or popup); one of them has the focus, which the arrow keys, WASD
// and the pad's d-pad move to the nearest button in that direction, and Enter, Space or the pad's A press
// (down on the key's press, a click on its release). The focus is shown (drawn by its canvas) while keys or
// the pad were used last. The button under the mouse shows that it is hovered.
class FocusNavigator : public EngineSystem {
 public:
  enum class Move { Up, Down, Left, Right };

  // The engine's navigator, added at first use.
  static FocusNavigator& Of(Engine& engine);

  Button* focused() const { return focused_.get(); }
  // Whether the focus is to be drawn now.
  bool showFocus() const { return focused_ && shown_; }
  void Focus(Button& button);
  // Moves the focus to the nearest reachable button in a direction; false when there is none.
  bool MoveFocus(Engine& engine, Move move);
  // The buttons keys reach now, in hierarchy order.
  std::vector<Button*> Reachable(Engine& engine) const;

  void BeginFrame(Engine& engine) override;

 private:
  void FollowScope(Engine& engine);
  void CollectReachable(Engine& engine, std::vector<Button*>& found) const;
  void Hover(Engine& engine, const InputSystem& input);
  void Keys(Engine& engine, const InputSystem& input);

  Ref<Closable> scope_;
  // The focus each screen had when a popup opened over it (keys only: a closed popup's entry goes with it).
  std::map<const Closable*, Ref<Button>> remembered_;
  Ref<Button> focused_;
  Ref<Button> hovered_;
  Ref<Button> pressedByKey_;
  bool shown_ = true;
  // FollowScope's list, kept so that a frame that collects buttons makes no new one.
  std::vector<Button*> candidates_;
  // The buttons below the open scope's object, kept while nothing below it changed (subtreeVersion).
  mutable Ref<const GameObject> scopeRoot_;
  mutable std::uint64_t scopeVersion_ = 0;
  mutable bool scopeActive_ = false;
  mutable std::vector<Button*> scopeButtons_;
};

}  // namespace orv
