/*
 * Gives the menu screens their common building blocks: pictures, labels, buttons, popups and rows
 * in one look, plus small helpers for actions and animation. The creating methods look sprites up
 * in the shared art, let UiBuilder make the object, adjust it and return a reference, so the
 * caller can go on changing it. Larger pieces are made from smaller ones, as Popup is from Dimmer,
 * Picture and Label. The callbacks returned here hold what they need themselves and do not refer
 * back to this object.
 */
#include "menus/MenuWidgets.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

MenuWidgets::MenuWidgets(Engine& engine) : engine_(engine), art_(engine, kSheets) {}

// Pictures do not take taps, so an icon lying on a button does not block it. A picture that should
// stop taps has to turn raycastTarget on again, as Popup does for its panel.
Image& MenuWidgets::Picture(GameObject& parent, std::string name, std::string_view sprite, Vec2 anchor,
                            Vec2 position, Vec2 size) {
  Image& image = UiBuilder::CreateImage(parent, std::move(name), art_.sprite(sprite), anchor, position, size);
  image.raycastTarget = false;
  return image;
}

Text& MenuWidgets::Label(GameObject& parent, std::string name, std::string text, float fontSize, Vec2 anchor,
                         Vec2 position, Vec2 size, TextAnchor alignment, bool bold) {
  Text& label = UiBuilder::CreateText(parent, std::move(name), std::move(text), fontSize, anchor, position,
                                      size, alignment);
  label.bold = bold;
  return label;
}

Button& MenuWidgets::TextButton(GameObject& parent, std::string name, std::string_view face,
                                std::string label, Vec2 anchor, Vec2 position, Vec2 size,
                                std::function<void()> action) {
  Button& button = UiBuilder::CreateButton(parent, std::move(name), art_.sprite(face), std::move(label),
                                           anchor, position, size);
  if (auto* text = button.gameObject().GetComponentInChildren<Text>()) {
    text->outlineWidth = 2;
    text->outlineColor = Color::Bytes(0, 0, 0, 140);
  }
  // An empty action adds no listener, so a button can be made first and bound later.
  if (action) button.onClick.AddListener(std::move(action));
  return button;
}

Button& MenuWidgets::IconButton(GameObject& parent, std::string name, std::string_view face,
                                std::string_view icon, Vec2 anchor, Vec2 position, Vec2 size,
                                std::function<void()> action) {
  // Made with UiBuilder directly, since Picture would switch off the taps that the button's face
  // needs.
  Image& image = UiBuilder::CreateImage(parent, std::move(name), art_.sprite(face), anchor, position, size);
  Image& symbol =
      Picture(image.gameObject(), "Icon", icon, Anchor::kCentre, {0, 2}, {size.x * 0.6f, size.y * 0.6f});
  symbol.preserveAspect = true;
  Button& button = image.gameObject().AddComponent<Button>();
  if (action) button.onClick.AddListener(std::move(action));
  return button;
}

Image& MenuWidgets::Dimmer(GameObject& parent, std::string name) {
  Image& dimmer = UiBuilder::CreateImage(parent, std::move(name), {}, Anchor::kCentre, {}, {});
  dimmer.rectTransform()->Stretch();
  dimmer.SetColor(Color::Bytes(0, 0, 0, 170));
  return dimmer;
}

// Returns the full-screen layer, not the panel. Children added to it are placed from the screen's
// centre, which is also the panel's. The popup is left active, so the caller has to hide it. The
// names "Panel" and "Title" are looked up by the shop's code.
GameObject& MenuWidgets::Popup(GameObject& parent, std::string name, std::string title, Vec2 size) {
  GameObject& root = Dimmer(parent, std::move(name)).gameObject();
  Image& panel = Picture(root, "Panel", "panel", Anchor::kCentre, {}, size);
  panel.raycastTarget = true;
  Label(panel.gameObject(), "Title", std::move(title), 32, Anchor::kTop, {0, -18}, {size.x - 40, 44},
        TextAnchor::MiddleCenter, true)
      .SetColor(Color::Bytes(250, 214, 90));
  return root;
}

// The state text starts empty and both icons start active in the same place, so the caller has to
// fill in the text and show just one icon. With a width of 600 the state is centred at 300 - 190 =
// 110 and ends at 160, left of the switch, which starts at 220.
GameObject& MenuWidgets::SwitchRow(GameObject& parent, std::string name, std::string label,
                                   std::string_view on, std::string_view off, Vec2 position, float width,
                                   std::function<void()> action) {
  GameObject& row =
      UiBuilder::CreateRect(parent, std::move(name), Anchor::kCentre, position, {width, 80}).gameObject();
  Label(row, "Name", std::move(label), 28, Anchor::kLeft, {0, 0}, {220, 60}, TextAnchor::MiddleLeft, true);
  Label(row, "State", "", 28, Anchor::kCentre, {width / 2 - 190, 0}, {100, 60}, TextAnchor::MiddleCenter,
        true)
      .SetColor(Color::Bytes(250, 214, 90));
  Image& face =
      UiBuilder::CreateImage(row, "Switch", art_.sprite("button_grey"), {1, 0.5f}, {0, 0}, {80, 80});
  face.gameObject().AddComponent<Button>().onClick.AddListener(std::move(action));
  Picture(face.gameObject(), "On", on, Anchor::kCentre, {0, 2}, {48, 48});
  Picture(face.gameObject(), "Off", off, Anchor::kCentre, {0, 2}, {48, 48});
  return row;
}

// The width holds three stars and two gaps of 4: with size 40 it is 128, and the stars start at 0,
// 44 and 88. A `filled` of 0 or less gives three empty stars, 3 or more gives three full ones.
GameObject& MenuWidgets::StarRow(GameObject& parent, std::string name, int filled, Vec2 anchor, Vec2 position,
                                 float starSize) {
  RectTransform& row =
      UiBuilder::CreateRect(parent, std::move(name), anchor, position, {starSize * 3 + 8, starSize});
  for (int i = 0; i < 3; ++i) {
    Picture(row.gameObject(), "Star", i < filled ? "icon_star" : "icon_star_empty", Anchor::kLeft,
            {static_cast<float>(i) * (starSize + 4), 0}, {starSize, starSize});
  }
  return row.gameObject();
}

// Closes nothing by itself: `back` has to hide the popup. Each call adds another Closable, so call
// it once per popup.
Closable& MenuWidgets::ClosedByBack(GameObject& popup, std::function<void()> back, Button* first) {
  auto& closable = popup.AddComponent<Closable>();
  closable.onBack = std::move(back);
  if (first) closable.firstFocus = *first;
  return closable;
}

// Acts as a full tap, a press followed by a release. The button is held by Ref and tested on each
// call, so the callback does nothing once the button is gone.
std::function<void()> MenuWidgets::PressOf(Button& button) {
  return [ref = Ref<Button>(button)] {
    if (!ref) return;
    ref->Press();
    ref->Release(true);
  };
}

// The scale goes from 1 to `size` at 0.4 s and back to 1 at 0.8 s. The last key equals the first,
// so the loop repeats without a jump.
AnimationClip MenuWidgets::Pulse(std::string name, float size) {
  return {
      std::move(name), 0.8f, true, {{0, {1, 1, 1}}, {0.4f, {size, size, 1}}, {0.8f, {1, 1, 1}}}, {}, {}, {}};
}

// Captures the engine's address instead of `this`, so the callback may outlive these widgets but
// not the engine. The sound starts before the action runs, and an empty action leaves just the
// sound.
std::function<void()> MenuWidgets::Sounded(std::function<void()> then) const {
  return [engine = &engine_, then = std::move(then)] {
    GRIVSoundManager::Instance(*engine).PlayEffect(GRIVSoundEnum::BUTTON);
    if (then) then();
  };
}

}  // namespace orv
