#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/PackArt.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Anchor.h"

namespace orv {

class Button;
class Closable;
class Engine;
class GameObject;
class Image;
class Text;

// The building blocks of the menu scene: the pictures of its sheets (looked up by name) and the few kinds of
// widget its screens are made of. Positions follow UiBuilder: canvas units from an anchor of the parent.
class MenuWidgets {
 public:
  static constexpr std::string_view kSheets[] = {"ui",         "menu",       "backgrounds",
                                                 "tanks",      "mapicons_1", "mapicons_2",
                                                 "mapicons_3", "mapicons_4", "niceicons"};

  explicit MenuWidgets(Engine& engine);

  Engine& engine() const { return engine_; }
  const PackArt& art() const { return art_; }
  Sprite sprite(std::string_view name) const { return art_.sprite(name); }

  // A picture (sliced when the sprite has borders); it takes no taps.
  Image& Picture(GameObject& parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 position,
                 Vec2 size);
  Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
              Vec2 position, Vec2 size, TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
  // A button on a sliced face with a bold label, and one showing an icon on its face. The action runs on
  // every click; the button sound is the action's business.
  Button& TextButton(GameObject& parent, std::string name, std::string_view face, std::string label,
                     Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> action);
  Button& IconButton(GameObject& parent, std::string name, std::string_view face, std::string_view icon,
                     Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> action);
  // A full-screen translucent layer that takes every tap below a popup.
  Image& Dimmer(GameObject& parent, std::string name);
  // A popup: a dimmer holding a panel with a title; returns the dimmer, the popup's root.
  GameObject& Popup(GameObject& parent, std::string name, std::string title, Vec2 size);
  // A switch row: its name, "ON" or "OFF" (the text "State"), and a button "Switch" whose image shows the
  // on look "On" or the off look "Off".
  GameObject& SwitchRow(GameObject& parent, std::string name, std::string label, std::string_view on,
                        std::string_view off, Vec2 position, float width, std::function<void()> action);
  // The row of three stars of a score: `filled` gold ones, the rest empty.
  GameObject& StarRow(GameObject& parent, std::string name, int filled, Vec2 anchor, Vec2 position,
                      float starSize);

  // Makes `popup` one that the back key closes with `back` while it is the topmost open; `first` takes the
  // focus of keys when it opens.
  static Closable& ClosedByBack(GameObject& popup, std::function<void()> back, Button* first = nullptr);
  // What the back key does to a popup whose way out is one of its buttons: that button's click.
  static std::function<void()> PressOf(Button& button);
  // A looping clip that swells the object to `size` times and back in 0.8 s: the attention pulse.
  static AnimationClip Pulse(std::string name, float size);

  // An action that plays the button sound, then runs `then`.
  std::function<void()> Sounded(std::function<void()> then) const;

 private:
  Engine& engine_;
  PackArt art_;
};

}  // namespace orv
