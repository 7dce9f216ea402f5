/*
 * Once a frame, brings the focus into the scope of the topmost open Closable, then updates the
 * hovered button and last handles keys. That order lets the keys act on a focus already checked
 * against this frame's scope. A press by key spans frames: from its start to its release no other
 * key is handled. Hover and focus are separate states, so moving the mouse over a button does not
 * move the focus.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/BackStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/RectTransform.h"

namespace orv {

namespace {

// The rectangle is part of the test because Centre reads it without a check of its own.
bool Reachable(const Button& button) {
  return button.takesKeyFocus && button.interactable() && button.isActiveAndEnabled() &&
         button.GetComponent<RectTransform>();
}

// Whether the button is one that Reachable(engine) lists for this scope, without collecting the scope's
// buttons.
bool ReachableIn(const Button& button, const Closable& scope) {
  if (!Reachable(button)) return false;
  const GameObject* root = &scope.focusScope();
  // Starts at the button's own object, so a button sitting on the scope's root counts as inside.
  for (const GameObject* o = &button.gameObject(); o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// In screen pixels as of the last layout, so callers that compare centres need the canvases laid
// out first.
Vec2 Centre(const Button& button) {
  const ScreenRect r = button.GetComponent<RectTransform>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

Vec2 Direction(FocusNavigator::Move move) {
  switch (move) {
    case FocusNavigator::Move::Up:
      return {0, -1};  // screen y grows downwards
    case FocusNavigator::Move::Down:
      return {0, 1};
    case FocusNavigator::Move::Left:
      return {-1, 0};
    case FocusNavigator::Move::Right:
    default:
      return {1, 0};
  }
}

bool Down(const InputSystem& input, Key key, Key alt, PadButton pad) {
  return input.GetKeyDown(key) || input.GetKeyDown(alt) || input.GetPadButtonDown(pad);
}

}  // namespace

FocusNavigator& FocusNavigator::Of(Engine& engine) {
  if (auto* navigator = engine.GetSystem<FocusNavigator>()) return *navigator;
  return engine.AddSystem<FocusNavigator>();
}

void FocusNavigator::Focus(Button& button) {
  focused_ = button;
}

std::vector<Button*> FocusNavigator::Reachable(Engine& engine) const {
  std::vector<Button*> found;
  CollectReachable(engine, found);
  return found;
}

// Appends to `found` without clearing it, and adds nothing when no Closable is open.
void FocusNavigator::CollectReachable(Engine& engine, std::vector<Button*>& found) const {
  const Closable* top = BackStack::Of(engine).Top();
  if (!top) return;
  const GameObject& root = top->focusScope();
  // The list is gathered anew when the root, its subtree version or its active state differs from
  // last time. Only the list is kept: whether each button can take the focus is tested at every
  // call.
  if (scopeRoot_.get() != &root || scopeVersion_ != root.subtreeVersion() ||
      scopeActive_ != root.activeInHierarchy()) {
    scopeButtons_.clear();
    root.GetComponentsInChildren(scopeButtons_);
    scopeRoot_ = &root;
    scopeVersion_ = root.subtreeVersion();
    scopeActive_ = root.activeInHierarchy();
  }
  for (Button* b : scopeButtons_) {
    if (orv::Reachable(*b)) found.push_back(b);
  }
}

bool FocusNavigator::MoveFocus(Engine& engine, Move move) {
  // The scores below come from screen rectangles, which may be out of date since the last draw.
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) canvas->UpdateLayout();
  Button* from = focused_.get();
  const auto candidates = Reachable(engine);
  // Without a focus there is no starting point, so the first candidate takes it whatever the
  // direction.
  if (!from) {
    if (candidates.empty()) return false;
    focused_ = *candidates.front();
    return true;
  }
  const Vec2 way = Direction(move);
  const Vec2 start = Centre(*from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : candidates) {
    if (b == from) continue;
    const Vec2 d = Centre(*b) - start;
    const float along = d.x * way.x + d.y * way.y;
    // Buttons behind or level with the start are out; the half pixel keeps rounding in a row from
    // making a neighbour count as above or below.
    if (along <= 0.5f) continue;
    // Going right, a button 200 pixels straight ahead scores 200, while one 100 ahead and 60 aside
    // scores 100 + 2 × 60 = 220 and loses.
    const float across = std::abs(d.x * way.y - d.y * way.x);
    // Straight ahead wins over nearer buttons far off to the side.
    const float score = along + 2 * across;
    // Strictly less, so of two equal scores the earlier in hierarchy order stays.
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (!best) return false;
  focused_ = *best;
  return true;
}

void FocusNavigator::FollowScope(Engine& engine) {
  Closable* top = BackStack::Of(engine).Top();
  const bool changed = top != scope_.get();
  // Has to run before scope_ is replaced, since the focus is filed under the scope being left.
  if (changed && scope_ && focused_) remembered_[scope_.get()] = focused_;
  if (changed) scope_ = top ? Ref<Closable>(*top) : Ref<Closable>();
  std::erase_if(remembered_, [](const auto& entry) { return !entry.second; });
  // Every frame of a screen whose focus stays: nothing to collect.
  if (!changed && top && focused_ && ReachableIn(*focused_, *top)) return;
  std::vector<Button*>& candidates = candidates_;
  candidates.clear();
  CollectReachable(engine, candidates);
  const auto reachable = [&candidates](const Button* b) {
    return b && std::find(candidates.begin(), candidates.end(), b) != candidates.end();
  };
  if (!changed && reachable(focused_.get())) return;
  // Back in a screen left for a popup: where the focus was; else the popup's first choice, else its first.
  if (const auto it = remembered_.find(top);
      changed && it != remembered_.end() && reachable(it->second.get())) {
    focused_ = it->second;
  } else if (top && top->firstFocus && reachable(top->firstFocus.get())) {
    // Also reached with the scope unchanged, when the focused button can no longer take the focus;
    // the remembered one is used only on a change of scope.
    focused_ = top->firstFocus;
  } else {
    // With nothing reachable the focus is cleared, and Keys then starts no press or move.
    focused_ = candidates.empty() ? Ref<Button>() : Ref<Button>(*candidates.front());
  }
}

void FocusNavigator::Hover(Engine& engine, const InputSystem& input) {
  Button* now = nullptr;
  if (input.hoverPosition()) {
    // The topmost hit decides: a graphic lying over a button without belonging to it leaves that
    // button not hovered.
    if (Graphic* hit = PointerDispatcher::RaycastAll(engine, *input.hoverPosition())) {
      // The hit may be a label or icon inside the button, so the search goes on upwards from it.
      now = hit->GetComponent<Button>() ? hit->GetComponent<Button>()
                                        : hit->gameObject().GetComponentInParent<Button>();
    }
  }
  // Buttons are told only of a change, the old one before the new.
  if (now == hovered_.get()) return;
  if (Button* old = hovered_.get()) old->SetHovered(false);
  hovered_ = now ? Ref<Button>(*now) : Ref<Button>();
  if (now) now->SetHovered(true);
}

void FocusNavigator::Keys(Engine& engine, const InputSystem& input) {
  // While a button is held down by key, directions and further presses are ignored, so the focus
  // cannot be moved by key in the middle of a press.
  if (Button* held = pressedByKey_.get()) {
    const bool released =
        input.GetKeyUp(Key::Enter) || input.GetKeyUp(Key::Space) || input.GetPadButtonUp(PadButton::A);
    if (released) {
      // Cleared first, so code that the release runs finds no button held.
      pressedByKey_ = {};
      held->Release(true);
    }
    return;
  }
  if (!focused_) return;
  struct Way {
    Key key;
    Key alt;
    PadButton pad;
    Move move;
  };
  static constexpr Way kWays[] = {{Key::Up, Key::W, PadButton::DpadUp, Move::Up},
                                  {Key::Down, Key::S, PadButton::DpadDown, Move::Down},
                                  {Key::Left, Key::A, PadButton::DpadLeft, Move::Left},
                                  {Key::Right, Key::D, PadButton::DpadRight, Move::Right}};
  // At most one direction is taken per frame, in the table's order, and it also rules out a press
  // in that frame.
  for (const Way& way : kWays) {
    if (Down(input, way.key, way.alt, way.pad)) {
      // The first key shows where the focus is; the next ones move it.
      if (shown_) MoveFocus(engine, way.move);
      shown_ = true;
      return;
    }
  }
  if (Down(input, Key::Enter, Key::Space, PadButton::A)) {
    shown_ = true;
    Button& button = *focused_;
    // The pressed button is noted by itself, so its release reaches it even if the focus has gone
    // elsewhere by then, as when a popup opens.
    pressedByKey_ = button;
    button.Press();
  }
}

void FocusNavigator::BeginFrame(Engine& engine) {
  const auto* input = engine.GetSystem<InputSystem>();
  FollowScope(engine);
  if (!input) return;
  // Only hides the focus: focused_ stays, so the next direction key shows it at its old place
  // before another one moves it.
  if (input->lastDevice() == InputSystem::Device::Pointer) shown_ = false;
  Hover(engine, *input);
  Keys(engine, *input);
}

}  // namespace orv
