/*
 * Builds the options page and connects it to a GRIVOptionsPage component. Each row helper creates
 * its widgets, stores the texts and images that can change in the component's fields, and binds
 * presses to the component's methods through WhileAlive. BuildOptionsPage adds the component
 * before the rows, because they need it, and leaves both the page and the key popup hidden.
 */
#include "menus/MenuOptionsPage.h"

#include <string>

#include "menus/GRIVOptionsPage.h"
#include "menus/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Button.h"
#include "platform/ui/Closable.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace orv {

namespace {

using W = MenuWidgets;
using O = GameOptions;
const Color kGold = Color::Bytes(250, 214, 90);

constexpr Vec2 kPageSize{1040, 640};
// The columns are offsets from the panel's centre. Rows 420 wide around -270 span -480 to -60, and
// rows 440 wide around 250 span 30 to 470, so they neither meet nor leave the 1040-wide page.
constexpr float kLeftColumn = -270;
constexpr float kRightColumn = 250;

GameObject& Row(GameObject& page, std::string name, float x, float y, float width) {
  return UiBuilder::CreateRect(page, std::move(name), Anchor::kCentre, {x, y}, {width, 64}).gameObject();
}

// A volume row: its name, "-", the percentage, "+".
void VolumeRow(W& ui, GameObject& page, std::string name, std::string label, float y, Ref<Text>& shown,
               std::function<void(int)> change) {
  GameObject& row = Row(page, std::move(name), kLeftColumn, y, 420);
  ui.Label(row, "Name", std::move(label), 26, Anchor::kLeft, {0, 0}, {170, 56}, TextAnchor::MiddleLeft, true);
  // The handler keeps its own copy of the callback, because the parameter is gone once the row is
  // built. The number it passes is only a direction, -1 or 1.
  ui.TextButton(row, "BtnLess", "button_grey", "-", Anchor::kCentre, {20, 0}, {64, 56},
                [change] { change(-1); });
  Text& value =
      ui.Label(row, "Value", "", 26, Anchor::kCentre, {110, 0}, {100, 56}, TextAnchor::MiddleCenter, true);
  value.SetColor(kGold);
  // `shown` refers to a field of the options component, so this is how the component gets the text
  // it has to update.
  shown = value;
  ui.TextButton(row, "BtnMore", "button_grey", "+", Anchor::kCentre, {200, 0}, {64, 56},
                [change] { change(1); });
}

void FullScreenRow(W& ui, GameObject& page, GRIVOptionsPage& options) {
  GameObject& row = Row(page, "FullScreen", kLeftColumn, 40, 420);
  ui.Label(row, "Name", "FULL SCREEN", 26, Anchor::kLeft, {0, 0}, {220, 56}, TextAnchor::MiddleLeft, true);
  Button& button = ui.TextButton(row, "BtnFullScreen", "button_blue", "", Anchor::kCentre, {155, 0},
                                 {154, 56}, WhileAlive(options, &GRIVOptionsPage::SwitchFullScreen));
  // The button is made with an empty caption, and its text child is kept so that the component can
  // write the current state there.
  options._txtFullScreen = button.gameObject().GetComponentInChildren<Text>();
}

void RemindersRow(W& ui, GameObject& page, GRIVOptionsPage& options) {
  GameObject& row =
      ui.SwitchRow(page, "Reminders", "REMINDERS", "icon_bell_on", "icon_bell_off", {kLeftColumn, -44}, 420,
                   WhileAlive(options, &GRIVOptionsPage::SwitchReminders));
  // These parts are found by the names that SwitchRow gives them, so a renaming there has to be
  // repeated here.
  options._txtReminders = FindPart<Text>(row, "State");
  options._imgRemindersOn = FindPart(row, "Switch/On");
  options._imgRemindersOff = FindPart(row, "Switch/Off");
}

void KeyRows(W& ui, GameObject& page, GRIVOptionsPage& options) {
  ui.Label(page, "KeysTitle", "BATTLE KEYS", 26, Anchor::kCentre, {kRightColumn, 236}, {440, 40},
           TextAnchor::MiddleCenter, true)
      .SetColor(kGold);
  // Rows are 40 high and 44 apart: 190, 146, 102 and so on, one for each entry of the bindings
  // table.
  float y = 190;
  for (const O::Binding& binding : O::Bindings()) {
    GameObject& row = UiBuilder::CreateRect(page, "Key" + std::string(binding.name), Anchor::kCentre,
                                            {kRightColumn, y}, {440, 40})
                          .gameObject();
    ui.Label(row, "Name", std::string(binding.label), 20, Anchor::kLeft, {0, 0}, {200, 40},
             TextAnchor::MiddleLeft, true);
    // Copied so that the handler holds the value itself and not the loop's reference.
    const O::Action action = binding.action;
    Button& button =
        ui.TextButton(row, "BtnKey", "button_grey", "", Anchor::kCentre, {120, 0}, {200, 38},
                      WhileAlive(options, [action](GRIVOptionsPage& o) { o.BeginRemap(action); }));
    Text& keys = *button.gameObject().GetComponentInChildren<Text>();
    keys.fontSize = 20;
    // The action's numeric value is the index, so _txtKeys needs a place for every action in the
    // bindings table.
    options._txtKeys[static_cast<std::size_t>(action)] = keys;
    y -= 44;
  }
}

void PressKeyPopup(W& ui, GameObject& parent, GRIVOptionsPage& options) {
  GameObject& popup = ui.Popup(parent, "PopupPressKey", "NEW KEY", {600, 260});
  options._txtPressKey = ui.Label(popup, "Text", "", 26, Anchor::kCentre, {0, -10}, {540, 120});
  // No buttons: every key but the back key is the answer.
  W::ClosedByBack(popup, WhileAlive(options, &GRIVOptionsPage::CancelRemap));
  popup.SetActive(false);
  options._popupPressKey = popup;
}

}  // namespace

GameObject& BuildOptionsPage(W& ui, GameObject& parent) {
  GameObject& page = ui.Popup(parent, "PopupOptions", "OPTIONS", kPageSize);
  auto& options = page.AddComponent<GRIVOptionsPage>();
  // The rows go on the popup's "Panel" child, which ui.Popup has to provide under that name; the
  // page around it is what gets shown and hidden.
  GameObject& panel = *page.FindChild("Panel");
  VolumeRow(ui, panel, "MusicVolume", "MUSIC", 200, options._txtMusicVolume,
            WhileAlive(options, &GRIVOptionsPage::ChangeMusicVolume));
  VolumeRow(ui, panel, "EffectsVolume", "EFFECTS", 120, options._txtEffectsVolume,
            WhileAlive(options, &GRIVOptionsPage::ChangeEffectsVolume));
  FullScreenRow(ui, panel, options);
  RemindersRow(ui, panel, options);
  ui.TextButton(panel, "BtnReset", "button_yellow", "RESET TO DEFAULTS", Anchor::kCentre, {kLeftColumn, -230},
                {380, 58}, WhileAlive(options, &GRIVOptionsPage::ResetToDefaults));
  KeyRows(ui, panel, options);
  // The Ref is tested at the press, so the handler does nothing if the page no longer exists.
  const auto close = [p = Ref<GameObject>(page)] {
    if (p) p->SetActive(false);
  };
  Button& closeButton = ui.IconButton(panel, "BtnClose", "button_red", "icon_close", Anchor::kTopRight,
                                      {-8, -8}, {64, 64}, ui.Sounded(close));
  // The back key uses the close button's own press, so both ways out run the same handler.
  W::ClosedByBack(page, W::PressOf(closeButton));
  // The popup is a sibling of the page, not its child, so it has its own active state and is
  // hidden separately.
  PressKeyPopup(ui, parent, options);
  page.SetActive(false);
  return page;
}

}  // namespace orv
