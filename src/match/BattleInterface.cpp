/*
 * Builds the battle's screen objects in code: a HUD canvas, a canvas for floating texts and a
 * canvas of popups. Small helpers create labels, buttons and panels; larger functions assemble a
 * widget or popup from them and store refs to its parts in the match, GRIVHeadQuater, item,
 * control or result objects. Input flows the other way, from click, press and back-key listeners
 * into methods of the match and the items. Build creates GRIVControl first, because the joystick
 * and the fire button fill its fields. Popups and notices that start unseen are built complete and
 * then switched off.
 */
#include "match/BattleInterface.h"

#include <string>

#include "combat/GRIVControl.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVJoyStick.h"
#include "match/BattleAssets.h"
#include "match/FloatingText.h"
#include "match/GRIVControlsHint.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVPopupResult.h"
#include "match/GRIVTankManager.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/input/ButtonKeyBinding.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GameOptions.h"

namespace orv {

namespace {

// Shared by titles, item key labels, count-downs and other highlighted texts, so a change here
// recolours them together.
constexpr Color kTitle = Color::Bytes(255, 214, 90);
// Black at alpha 170 of 255, about two thirds opaque; it dims what lies behind the popups and
// behind the result.
constexpr Color kShade = Color::Bytes(0, 0, 0, 170);

// A match value of 1 ties the canvas scale to the screen height alone, so sizes and offsets below
// keep their proportion to the height on wide and narrow screens. Returning the canvas lets
// callers wrap the creation call.
Canvas& ByHeight(Canvas& canvas) {
  canvas.matchWidthOrHeight = 1;
  return canvas;
}

// T is deduced from both the target and the method, so the method has to be declared in the
// target's own class; one inherited from a base gives two different types and doesn't compile.
// WhileAlive ties the listener to the target's lifetime, as the button may outlive it.
template <class T>
void OnClick(Button& button, T& target, void (T::*action)()) {
  button.onClick.AddListener(WhileAlive(target, action));
}

// Callers rely on the defaults for plain centred text. The anchor is a point of the parent in
// fractions, such as {0, 0.5} for the middle of the left edge, and the position is an offset from
// it with y growing upwards.
Text& Label(GameObject& parent, std::string name, std::string text, float size, Vec2 anchor, Vec2 position,
            Vec2 box, TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
  Text& label =
      UiBuilder::CreateText(parent, std::move(name), std::move(text), size, anchor, position, box, alignment);
  label.bold = bold;
  return label;
}

// Fixed to the parent's top edge, so callers pass a negative y to move the title down into the
// panel.
Text& Title(GameObject& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box) {
  Text& title = Label(parent, std::move(name), std::move(text), size, Anchor::kTop, position, box,
                      TextAnchor::MiddleCenter, true);
  title.SetColor(kTitle);
  title.outlineWidth = 2;
  return title;
}

// The face is a sprite name, looked up here. Callers that need the label afterwards fetch it as
// the button's Text child, since only the button is returned.
Button& WideButton(GameObject& parent, const BattleAssets& assets, std::string name, std::string_view face,
                   std::string label, Vec2 anchor, Vec2 position, Vec2 size = {200, 64}) {
  Button& button = UiBuilder::CreateButton(parent, std::move(name), assets.sprite(face), std::move(label),
                                           anchor, position, size);
  // The label is searched for among the children and may be absent, in which case the outline is
  // skipped.
  if (auto* text = button.gameObject().GetComponentInChildren<Text>()) text->outlineWidth = 2;
  return button;
}

// A square button with an icon in the middle.
Button& IconButton(GameObject& parent, const BattleAssets& assets, std::string name, std::string_view face,
                   std::string_view icon, Vec2 anchor, Vec2 position, float size) {
  Image& back =
      UiBuilder::CreateImage(parent, std::move(name), assets.sprite(face), anchor, position, {size, size});
  // ItemButtons and Switch find this child again by the name "Icon", so the name must stay the
  // same in all three places. The picture takes 0.6 of the side: a button of 80 gets an icon of
  // 48.
  Image& picture = UiBuilder::CreateImage(back.gameObject(), "Icon", assets.sprite(icon), Anchor::kCentre, {},
                                          {size * 0.6f, size * 0.6f});
  // Touches have to land on the back image, which carries the Button; an icon that caught them
  // would cover the middle of it.
  picture.raycastTarget = false;
  return back.gameObject().AddComponent<Button>();
}

// The back key runs `action` while `popup` is the topmost open; `first` takes the focus of keys.
Closable& ClosedByBack(GameObject& popup, GRIVGamePlayManager& match, void (GRIVGamePlayManager::*action)(),
                       Button* first = nullptr) {
  auto& closable = popup.AddComponent<Closable>();
  // The lambda holds a Ref and tests it at the call, so a back key pressed after the match object
  // is gone does nothing.
  closable.onBack = [ref = Ref<GRIVGamePlayManager>(match), action] {
    if (ref) (ref.get()->*action)();
  };
  // Without a button passed in, firstFocus keeps its own default; the root of the popup canvas is
  // set up that way.
  if (first) closable.firstFocus = *first;
  return closable;
}

// The panel comes back already inactive, and callers add its children while it is hidden. Showing
// it is left to whoever receives the ref.
GameObject& Panel(GameObject& parent, const BattleAssets& assets, std::string name, Vec2 size) {
  GameObject& panel =
      UiBuilder::CreateImage(parent, std::move(name), assets.sprite("panel"), Anchor::kCentre, {}, size)
          .gameObject();
  panel.SetActive(false);
  return panel;
}

// --- the HUD

// An icon with a text beside it, in the status panel.
Text& PanelLine(GameObject& panel, const BattleAssets& assets, std::string_view icon, std::string name,
                float y) {
  // The icon's name is derived from `name` before the label below moves the string away; with the
  // two statements swapped it would be built from a moved-from string.
  UiBuilder::CreateImage(panel, name + "Icon", assets.sprite(icon), Anchor::kTopLeft, {18, y}, {36, 36})
      .raycastTarget = false;
  return Label(panel, std::move(name), "", 24, Anchor::kTopLeft, {64, y}, {140, 36}, TextAnchor::MiddleLeft);
}

// The texts have two owners: enemies, lives and level go to the GRIVHeadQuater, gold and score to
// the match. They start empty and show nothing until their owner writes to them.
void StatusPanel(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match,
                 GRIVHeadQuater& panel) {
  Image& back = UiBuilder::CreateImage(root, "StatusPanel", assets.sprite("hud_panel"), Anchor::kTopLeft,
                                       {16, -16}, {215, 262});
  GameObject& status = back.gameObject();
  // Rows are 44 apart, from -18 to -150, for icons 36 high, which leaves 8 between them. A new row
  // means moving the score line at -200 and enlarging the back picture.
  panel._txtTankNPC = PanelLine(status, assets, "icon_enemy", "TxtTankNPC", -18);
  panel._txtLifePlayer = PanelLine(status, assets, "icon_tank", "TxtLifePlayer", -62);
  panel._txtLevel = PanelLine(status, assets, "icon_flag", "TxtLevel", -106);
  match._txtGold = PanelLine(status, assets, "icon_gold", "TxtGold", -150);
  match.txtScore = Label(status, "TxtScore", "", 22, Anchor::kTopLeft, {18, -200}, {185, 40},
                         TextAnchor::MiddleLeft, true);
}

// The base image's object carries both the Joystick and its reader, and is returned so that Build
// can give it to the match as well.
GameObject& JoystickWidget(GameObject& root, const BattleAssets& assets, GRIVTankManager& tanks,
                           GRIVControl& control) {
  Image& base = UiBuilder::CreateImage(root, "Joystick", assets.sprite("joystick_base"), Anchor::kBottomLeft,
                                       {24, 40}, {200, 200});
  GameObject& stick = base.gameObject();
  Image& knob = UiBuilder::CreateImage(stick, "Knob", assets.sprite("joystick_knob"), Anchor::kCentre, {0, 0},
                                       {92, 92});
  // The knob lies over the base, so it must let touches through to the object with the Joystick on
  // it.
  knob.raycastTarget = false;
  auto& joystick = stick.AddComponent<Joystick>();
  joystick.deadZone = 0.1f;
  // The Joystick gets the knob as its handle, so the knob has to be created before this point.
  joystick.handle = knob.rectTransform();
  // The reader links the two sides: it is given the joystick to read and the tank manager, so
  // neither of those needs to be told about the other here.
  auto& reader = stick.AddComponent<GRIVJoyStick>();
  reader.variableJoystick = joystick;
  reader.tankManager = tanks;
  // GRIVControl receives the same base, knob and object, not copies, so whatever it changes on
  // them shows on the working joystick.
  control.imgControl = base;
  control.imgTamControl = knob;
  control.objectControl = stick;
  return stick;
}

// Uses press and release instead of a click, because firing begins when the button goes down and
// ends when it comes up. Both listeners are needed: with the press alone nothing here would call
// StopFireBulletPlayer.
void FireButton(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match,
                GRIVControl& control) {
  Image& fireImage = UiBuilder::CreateImage(root, "btnFire", assets.sprite("button_fire"),
                                            Anchor::kBottomRight, {-32, 40}, {170, 170});
  auto& fire = fireImage.gameObject().AddComponent<Button>();
  fire.onPress.AddListener([m = Ref<GRIVGamePlayManager>(match)] {
    if (m) m->FireBulletPlayer();
  });
  fire.onRelease.AddListener([m = Ref<GRIVGamePlayManager>(match)] {
    if (m) m->StopFireBulletPlayer();
  });
  // The binding names the Fire action of the options instead of a fixed key. Its key and pad lists
  // are left as they come, unlike those of the item buttons.
  fireImage.gameObject().AddComponent<ButtonKeyBinding>().action =
      GameOptions::BindingOf(GameOptions::Action::Fire).name;
  control.imgFire = fireImage;
}

// The four item buttons in two rows under the pause button: shovel, shield; star, helper.
void ItemButtons(GameObject& root, const BattleAssets& assets, GRIVUsedItem& items) {
  // The three Ref members are references to the fields of GRIVUsedItem, so assigning to them in
  // the loop fills those fields directly. This lets one loop build all four buttons.
  struct Parts {
    const char* name;
    const char* icon;
    GameOptions::Action key;
    Ref<Button>& button;
    Ref<Text>& count;
    Ref<Text>& countDown;
    void (GRIVUsedItem::*press)();
  };
  // The order of entries sets the place on screen: index 0 and 1 form the upper row, 2 and 3 the
  // lower, left to right. Names, option action, fields and handler of an entry must belong to the
  // same item.
  Parts buttons[] = {
      {"btnItemShovel", "icon_shovel", GameOptions::Action::Item1, items._btnItemShovel, items._txtItemShovel,
       items._txtCountShovel, &GRIVUsedItem::HandleShovels},
      {"btnItemShield", "icon_shield", GameOptions::Action::Item2, items._btnItemShield, items._txtItemShield,
       items._txtCountShield, &GRIVUsedItem::HandleShields},
      {"btnItemStar", "icon_star", GameOptions::Action::Item3, items._btnItemStar, items._txtItemStar,
       items._txtCountStar, &GRIVUsedItem::HandleStars},
      {"btnItemHelper", "icon_helper", GameOptions::Action::Item4, items._btnItemHelper, items._txtItemHelper,
       items._txtCountHelper, &GRIVUsedItem::HandleHelpers},
  };
  constexpr float kSize = 96;
  constexpr float kGap = 14;
  for (int i = 0; i < 4; ++i) {
    Parts& parts = buttons[i];
    // The step is 96 + 14 = 110. Index 0 gets {-126, -100}, 1 gets {-16, -100}, 2 gets {-126,
    // -210} and 3 gets {-16, -210}. The integer division i / 2 picks the row and i % 2 the column,
    // where column 1 is the one nearest the screen edge.
    const Vec2 at{-16 - (1 - i % 2) * (kSize + kGap), -100 - (i / 2) * (kSize + kGap)};
    Button& button =
        IconButton(root, assets, parts.name, "button_item", parts.icon, Anchor::kTopRight, at, kSize);
    GameObject& object = button.gameObject();
    // Raises the icon by 8 to leave room for the count along the bottom edge.
    if (auto* icon = object.FindChild("Icon"))
      icon->GetComponent<RectTransform>()->SetAnchoredPosition({0, 8});
    Text& count = Label(object, "TxtCount", "X 0", 18, Anchor::kBottom, {0, 6}, {kSize, 24},
                        TextAnchor::MiddleCenter, true);
    count.outlineWidth = 2;
    // The count-down covers the whole button in large digits, so it is created after the icon and
    // stays hidden until it is switched on.
    Text& countDown = Label(object, "TxtCountDown", "", 40, Anchor::kCentre, {0, 4}, {kSize, kSize},
                            TextAnchor::MiddleCenter, true);
    countDown.outlineWidth = 3;
    countDown.SetColor(kTitle);
    countDown.gameObject().SetActive(false);
    // The key that presses it, top left.
    const auto keys = GameOptions::Keys(parts.key);
    // Only the first key of the action is shown, and an action without keys gets an empty label
    // instead of a read from an empty list. The text is read once, while the button is built.
    Text& key = Label(object, "TxtKey", keys.empty() ? "" : std::string(KeyName(keys.front())), 20,
                      Anchor::kTopLeft, {8, -4}, {40, 26}, TextAnchor::MiddleLeft, true);
    key.outlineWidth = 2;
    key.SetColor(kTitle);
    // The binding's own key and pad lists are emptied after the action is named, so that the
    // action alone decides what presses this item; leftover defaults could press several items at
    // once.
    auto& binding = object.AddComponent<ButtonKeyBinding>();
    binding.action = GameOptions::BindingOf(parts.key).name;
    binding.keys.clear();
    binding.padButtons.clear();
    // These assignments write through the references into GRIVUsedItem. Its handler is attached
    // afterwards, so a press finds the fields filled.
    parts.button = button;
    parts.count = count;
    parts.countDown = countDown;
    OnClick(button, items, parts.press);
  }
}

// --- the popups

void LossScreen(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  // The reason is a child of this text, so switching "GAME OVER" on or off takes the reason with
  // it and only the parent needs hiding.
  Text& over = Label(root, "TxtRunGameOver", "GAME OVER", 72, Anchor::kCentre, {0, -330}, {700, 100},
                     TextAnchor::MiddleCenter, true);
  over.SetColor(Color::Bytes(235, 64, 52));
  over.outlineWidth = 4;
  Text& reason = Label(over.gameObject(), "TxtReason", "", 34, Anchor::kBottom, {0, -30}, {700, 48},
                       TextAnchor::MiddleCenter, true);
  reason.outlineWidth = 3;
  over.gameObject().SetActive(false);
  match.txtRunGameOver = over;
  match.txtGameOverReason = reason;

  // An empty rect groups the life icon and the "- 1", so that the match can show, hide or move
  // them as one object.
  GameObject& minus =
      UiBuilder::CreateRect(root, "MinusLife", Anchor::kCentre, {0, -10}, {170, 60}).gameObject();
  UiBuilder::CreateImage(minus, "Icon", assets.sprite("icon_life"), {0, 0.5f}, {16, 0}, {48, 48})
      .raycastTarget = false;
  Text& minusText =
      Label(minus, "Text", "- 1", 40, {0, 0.5f}, {76, 0}, {90, 60}, TextAnchor::MiddleLeft, true);
  minusText.outlineWidth = 3;
  minus.SetActive(false);
  match._minusLife = minus;

  // REPLAY and MENU are children of the root, not of the "GAME OVER" text. They therefore need
  // their own hiding and their own refs, and can appear later than the text.
  Button& replay =
      WideButton(root, assets, "btnResetGame", "button_green", "REPLAY", Anchor::kCentre, {-120, -120});
  // The loss has its own replay method; the result uses ReplayGame and the pause panel
  // RestartFromPause. Don't swap them because the buttons look alike.
  OnClick(replay, match, &GRIVGamePlayManager::ReplayGameWhenGameOver);
  replay.gameObject().SetActive(false);
  match.btnResetGame = replay.gameObject();
  Button& menu = WideButton(root, assets, "btnMenuGame", "button_blue", "MENU", Anchor::kCentre, {120, -120});
  OnClick(menu, match, &GRIVGamePlayManager::BackMenu);
  menu.gameObject().SetActive(false);
  match.btnMenuGame = menu.gameObject();
}

// A sound or music switch: the shown picture, with the on and off pictures as its hidden parts "On" and
// "Off".
Image& Switch(GameObject& parent, const BattleAssets& assets, std::string name, std::string_view on,
              std::string_view off, Vec2 position, GRIVGamePlayManager& match,
              void (GRIVGamePlayManager::*press)()) {
  // The button starts with the "on" picture, whatever the player's setting is; the match receives
  // the shown image and can change it.
  Button& button = IconButton(parent, assets, name, "button_grey", on, Anchor::kTop, position, 80);
  auto& shown = *button.gameObject().FindChild("Icon")->GetComponent<Image>();
  // The holders only keep the two sprites within reach under fixed names. They are 1 by 1 and
  // inactive, so they never show over the icon they sit in.
  for (const auto& [part, picture] : {std::pair{"On", on}, std::pair{"Off", off}}) {
    Image& holder =
        UiBuilder::CreateImage(shown.gameObject(), part, assets.sprite(picture), Anchor::kCentre, {}, {1, 1});
    holder.gameObject().SetActive(false);
  }
  OnClick(button, match, press);
  // Returns the icon's image and not the button, since the picture is what changes when the switch
  // is pressed.
  return shown;
}

void PausePanel(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& panel = Panel(root, assets, "PnlPause", {460, 470});
  Title(panel, "Title", "PAUSED", 44, {0, -24}, {400, 60});
  // Mind the field names: imgMusic receives the sound switch, and imgMusicBackGround the music
  // switch below.
  match.imgMusic = Switch(panel, assets, "btnSound", "icon_sound_on", "icon_sound_off", {-60, -100}, match,
                          &GRIVGamePlayManager::SwitchSoundOnAndOff);
  match.imgMusicBackGround = Switch(panel, assets, "btnMusic", "icon_music_on", "icon_music_off", {60, -100},
                                    match, &GRIVGamePlayManager::SwitchMusicOnAndOff);
  // The three buttons step by 80 with a height of 64, leaving 16 between them. The last starts at
  // -370 and ends at -434, inside the panel's 470.
  Button& resume =
      WideButton(panel, assets, "btnResume", "button_green", "RESUME", Anchor::kTop, {0, -210}, {280, 64});
  OnClick(resume, match, &GRIVGamePlayManager::UnPauseGame);
  OnClick(
      WideButton(panel, assets, "btnRestart", "button_yellow", "RESTART", Anchor::kTop, {0, -290}, {280, 64}),
      match, &GRIVGamePlayManager::RestartFromPause);
  OnClick(WideButton(panel, assets, "btnMenu", "button_blue", "MENU", Anchor::kTop, {0, -370}, {280, 64}),
          match, &GRIVGamePlayManager::MenuFromPause);
  // The back key does the same as RESUME, which also takes the first focus, so a key player can
  // leave the pause straight away.
  ClosedByBack(panel, match, &GRIVGamePlayManager::UnPauseGame, &resume);
  match.pnlPause = panel;
}

void LeavePanel(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& panel = Panel(root, assets, "PnlLeave", {520, 300});
  Title(panel, "Title", "LEAVE?", 40, {0, -24}, {460, 56});
  Label(panel, "Message", "Leave the battle? You will lose a life.", 28, Anchor::kCentre, {0, 20}, {460, 90});
  Button& leave =
      WideButton(panel, assets, "btnLeave", "button_red", "LEAVE", Anchor::kBottom, {-120, 34}, {200, 64});
  OnClick(leave, match, &GRIVGamePlayManager::ConfirmLeave);
  Button& stay =
      WideButton(panel, assets, "btnStay", "button_green", "STAY", Anchor::kBottom, {120, 34}, {200, 64});
  OnClick(stay, match, &GRIVGamePlayManager::StayInBattle);
  // Both the back key and the first focus lead to staying. Leaving costs a life, so it takes a
  // deliberate move to the other button.
  ClosedByBack(panel, match, &GRIVGamePlayManager::StayInBattle, &stay);
  match.pnlLeave = panel;
}

// Its parts: "Message", the count-down "CountDown/Text" and the watch button "BtnWatchVideo".
void OfferPopup(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& popup = Panel(root, assets, "ImgPopupShowAds", {520, 420});
  Label(popup, "Message", "Watch a video to get one more tank", 26, Anchor::kTop, {0, -88}, {440, 80},
        TextAnchor::MiddleCenter);
  Image& clock = UiBuilder::CreateImage(popup, "CountDown", assets.sprite("panel_inner"), Anchor::kTop,
                                        {0, -178}, {90, 90});
  // The text starts one above kOfferCountFrom: a constant of 5, say, would show 6 until the
  // count-down first writes to it.
  Text& count = Label(clock.gameObject(), "Text", std::to_string(GRIVGamePlayManager::kOfferCountFrom + 1),
                      48, Anchor::kCentre, {}, {90, 90}, TextAnchor::MiddleCenter, true);
  count.SetColor(kTitle);
  count.outlineWidth = 2;
  Button& watch = WideButton(popup, assets, "BtnWatchVideo", "button_green", "WATCH", Anchor::kBottom,
                             {-90, 34}, {240, 70});
  UiBuilder::CreateImage(watch.gameObject(), "Icon", assets.sprite("icon_video"), {0, 0.5f}, {22, 0},
                         {40, 40})
      .raycastTarget = false;
  Title(popup, "Title", "ONE MORE CHANCE?", 36, {0, -24}, {460, 56});
  // The two buttons differ in width and are placed off centre to suit: WATCH spans -210 to 30 and
  // this one 50 to 220, which leaves 20 between them within the panel's half width of 260.
  Button& decline = WideButton(popup, assets, "BtnNoThanks", "button_grey", "No thanks", Anchor::kBottom,
                               {135, 34}, {170, 70});
  if (auto* text = decline.gameObject().GetComponentInChildren<Text>()) text->fontSize = 24;
  OnClick(decline, match, &GRIVGamePlayManager::DeclineOneMoreChance);
  // Back counts as declining, while the focus starts on WATCH, so confirming and going back give
  // different answers.
  ClosedByBack(popup, match, &GRIVGamePlayManager::DeclineOneMoreChance, &watch);
  match.imgPopupShowAds = popup;
}

// Its parts: "Message" and the button "BtnGetReward" with its label "Text"; the title is wired here.
void VideoPopup(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& popup = Panel(root, assets, "ImgPopupShowVideo", {520, 330});
  Label(popup, "Message", "", 28, Anchor::kTop, {0, -96}, {440, 80});
  Button& answer =
      WideButton(popup, assets, "BtnGetReward", "button_green", "", Anchor::kBottom, {0, 34}, {260, 70});
  auto& back = popup.AddComponent<Closable>();
  // Back plays a whole click on the answer button, so it runs whatever listener that button has at
  // the time. ClosedByBack can't do this, as it calls a fixed method of the match. The early
  // return covers a button that is already gone.
  back.onBack = [ref = Ref<Button>(answer)] {
    if (!ref) return;
    ref->Press();
    ref->Release(true);
  };
  back.firstFocus = answer;
  match._titlePopupWatchAds = Title(popup, "Title", "", 40, {0, -24}, {460, 60});
  match.imgPopupShowVideo = popup;
}

// A row of the result: its picture and the texts "Count" and "Points".
GameObject& ResultRow(GameObject& panel, std::string name, Sprite picture, float y) {
  // The parts are placed from the row's left and right edges at half height, so moving the row by
  // y keeps them aligned. Count and points start empty and are found by name in the returned row.
  GameObject& row =
      UiBuilder::CreateRect(panel, std::move(name), Anchor::kTop, {0, y}, {460, 44}).gameObject();
  UiBuilder::CreateImage(row, "Picture", std::move(picture), {0, 0.5f}, {40, 0}, {40, 40}).raycastTarget =
      false;
  Label(row, "Count", "", 26, {0, 0.5f}, {110, 0}, {110, 46}, TextAnchor::MiddleLeft, true);
  Label(row, "Points", "", 26, {1, 0.5f}, {-30, 0}, {160, 46}, TextAnchor::MiddleRight);
  Label(row, "Times", "x", 22, {0, 0.5f}, {92, 0}, {20, 46}, TextAnchor::MiddleLeft);
  return row;
}

// The GRIVPopupResult sits on a holder that stays active, while everything visible is under
// "Content". Hiding the content thus leaves the component itself active.
void ResultPopup(GameObject& root, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& holder = UiBuilder::CreateRect(root, "PnlResult", Anchor::kCentre, {}, {0, 0}).gameObject();
  // The zero size given at creation doesn't matter, because Stretch then fits the rect to its
  // parent; the content and the shade are made the same way.
  holder.GetComponent<RectTransform>()->Stretch();
  auto& result = holder.AddComponent<GRIVPopupResult>();
  GameObject& content = UiBuilder::CreateRect(holder, "Content", Anchor::kCentre, {}, {0, 0}).gameObject();
  content.GetComponent<RectTransform>()->Stretch();
  // The shade is created before the panel so that it lies behind it.
  Image& shade =
      UiBuilder::CreateImage(content, "BackGround", assets.sprite("white"), Anchor::kCentre, {}, {0, 0});
  shade.rectTransform()->Stretch();
  shade.type = Image::Type::Simple;
  shade.SetColor(kShade);
  result._content = content;
  result._backGround = shade.gameObject();

  GameObject& panel =
      UiBuilder::CreateImage(content, "Panel", assets.sprite("panel"), Anchor::kCentre, {}, {600, 690})
          .gameObject();
  result._txtTitleModePlay = Label(panel, "TxtTitleModePlay", "Level", 24, Anchor::kTop, {0, -16}, {300, 30},
                                   TextAnchor::MiddleCenter, true);
  result._txtTitleModePlay->SetColor(kTitle);
  result._txtLevel =
      Label(panel, "TxtLevel", "", 34, Anchor::kTop, {0, -48}, {300, 48}, TextAnchor::MiddleCenter, true);
  result._txtLevel->outlineWidth = 2;

  GameObject& lives =
      UiBuilder::CreateRect(panel, "Life", Anchor::kTopRight, {-16, -16}, {100, 40}).gameObject();
  UiBuilder::CreateImage(lives, "Icon", assets.sprite("icon_life"), {0, 0.5f}, {0, 0}, {32, 32})
      .raycastTarget = false;
  result._txtLife =
      Label(lives, "TxtLife", "", 22, {1, 0.5f}, {0, 0}, {70, 40}, TextAnchor::MiddleRight, true);

  // One picture for each entry of _lsTanks, in the same order. The loop below runs to the size of
  // that list and indexes this array, so the two must change together. The fourth tank is green,
  // not grey, and the last entry is a star.
  const Sprite pictures[] = {assets.tankPicture("grey", 1), assets.tankPicture("grey", 2),
                             assets.tankPicture("grey", 3), assets.tankPicture("green", 4),
                             assets.sprite("item_star")};
  for (std::size_t k = 0; k < result._lsTanks.size(); ++k) {
    // Rows step by 48: the first is at -100 and the fifth at -100 - 4 * 48 = -292. With a height
    // of 44 that one ends at -336, just above the line at -344 and the total at -352.
    result._lsTanks[k] =
        ResultRow(panel, "Row" + std::to_string(k + 1), pictures[k], -100 - 48.0f * static_cast<float>(k));
  }
  UiBuilder::CreateImage(panel, "Line", assets.sprite("white"), Anchor::kTop, {0, -344}, {460, 2})
      .SetColor(Color::Bytes(255, 255, 255, 90));
  GameObject& total = UiBuilder::CreateRect(panel, "Total", Anchor::kTop, {0, -352}, {460, 44}).gameObject();
  Label(total, "Label", "Total", 26, {0, 0.5f}, {40, 0}, {200, 46}, TextAnchor::MiddleLeft, true);
  result._txtNumberDestroy =
      Label(total, "TxtNumberDestroy", "", 26, {1, 0.5f}, {-30, 0}, {160, 46}, TextAnchor::MiddleRight, true);

  GameObject& scores =
      UiBuilder::CreateRect(panel, "Scores", Anchor::kTop, {0, -400}, {460, 40}).gameObject();
  Label(scores, "ScoreLabel", "Score", 24, {0, 0.5f}, {40, 0}, {100, 40}, TextAnchor::MiddleLeft);
  result._txtScore =
      Label(scores, "TxtScore", "", 24, {0, 0.5f}, {130, 0}, {120, 40}, TextAnchor::MiddleLeft, true);
  Label(scores, "BestLabel", "Best", 24, {0.5f, 0.5f}, {50, 0}, {80, 40}, TextAnchor::MiddleLeft);
  result._txtBestScore =
      Label(scores, "TxtBestScore", "", 24, {1, 0.5f}, {-30, 0}, {120, 40}, TextAnchor::MiddleRight, true);
  result._txtBestScore->SetColor(kTitle);

  for (std::size_t s = 0; s < result._lsStars.size(); ++s) {
    // Centres three stars: x is -96, 0 and 96. The index is cast before 1 is taken off, because an
    // unsigned 0 - 1 would wrap to a huge number.
    const float x = (static_cast<float>(s) - 1) * 96;
    // The middle star sits 12 higher than its neighbours, at -438 instead of -450.
    const float lift = s == 1 ? 12 : 0;
    GameObject& star =
        UiBuilder::CreateImage(panel, "Star" + std::to_string(s + 1), assets.sprite("star_large_empty"),
                               Anchor::kTop, {x, -450 + lift}, {80, 80})
            .gameObject();
    // The filled star is a child laid over the empty one and is left active, so it appears
    // together with its parent unless it is hidden separately.
    UiBuilder::CreateImage(star, "Filled", assets.sprite("star_large"), Anchor::kCentre, {}, {80, 80})
        .raycastTarget = false;
    star.SetActive(false);
    result._lsStars[s] = star;
  }

  Button& back =
      IconButton(panel, assets, "BtnBack", "button_blue", "icon_menu", Anchor::kBottom, {-170, 30}, 72);
  OnClick(back, match, &GRIVGamePlayManager::BackMenu);
  Button& replay =
      IconButton(panel, assets, "BtnReplay", "button_yellow", "icon_replay", Anchor::kBottom, {-80, 30}, 72);
  OnClick(replay, match, &GRIVGamePlayManager::ReplayGame);
  Button& next =
      WideButton(panel, assets, "BtnNext", "button_green", "NEXT", Anchor::kBottom, {90, 30}, {220, 72});
  // NEXT is handed to the result popup as button, label and object, so that its text and action
  // can be set there; the two buttons before it call the match directly.
  result._btnNext = next;
  result._txtBtnNext = next.gameObject().GetComponentInChildren<Text>();
  result._objBack = back.gameObject();
  result._objReplay = replay.gameObject();
  result._objNext = next.gameObject();
  // The buttons are hidden one by one besides the content, so showing the content doesn't bring
  // them up; they have to be switched on separately.
  for (const Ref<GameObject>& button : {result._objBack, result._objReplay, result._objNext})
    button->SetActive(false);

  content.SetActive(false);
  match._pnlResult = result;
}

// Over the middle of the battlefield, as wide as the field on a 4:3 screen and clear of the side controls
// and the player's tank; it takes no taps.
void ControlsHint(GameObject& root, const BattleAssets& assets) {
  // Unlike the other panels this one is left active and no ref goes to the match; its own
  // component holds the two texts, which start empty.
  Image& panel = UiBuilder::CreateImage(root, "PnlControlsHint", assets.sprite("panel"), Anchor::kCentre,
                                        {0, 40}, {460, 236});
  panel.raycastTarget = false;
  panel.SetColor(Color::Bytes(255, 255, 255, 235));
  GameObject& hint = panel.gameObject();
  auto& controls = hint.AddComponent<GRIVControlsHint>();
  Title(hint, "Title", "CONTROLS", 30, {0, -12}, {420, 40});
  controls._txtControls =
      Label(hint, "TxtControls", "", 19, Anchor::kCentre, {0, 0}, {440, 120}, TextAnchor::MiddleCenter);
  Text& dismiss =
      Label(hint, "TxtDismiss", "", 18, Anchor::kBottom, {0, 16}, {440, 28}, TextAnchor::MiddleCenter, true);
  dismiss.SetColor(kTitle);
  controls._txtDismiss = dismiss;
}

// The popups get a canvas of their own, with its own sort order, apart from the HUD.
void Popups(Engine& engine, const BattleAssets& assets, GRIVGamePlayManager& match) {
  GameObject& root =
      ByHeight(UiBuilder::CreateCanvas(engine, "Popups", BattleInterface::kPopupOrder)).gameObject();
  // Created first on this canvas so that the popups built after it lie over the shade. The match
  // switches it separately from them through its own ref.
  Image& black =
      UiBuilder::CreateImage(root, "ImgBackGroundBlack", assets.sprite("white"), Anchor::kCentre, {}, {0, 0});
  black.rectTransform()->Stretch();
  black.type = Image::Type::Simple;
  black.SetColor(kShade);
  black.gameObject().SetActive(false);
  match.imgBackGroundBlack = black.gameObject();
  // With nothing open the back key pauses; the buttons keys reach are those of this canvas (the loss's
  // REPLAY and MENU, the result's), never the battle's own controls.
  ClosedByBack(root, match, &GRIVGamePlayManager::OnPressBackGame).base = true;
  LossScreen(root, assets, match);
  PausePanel(root, assets, match);
  LeavePanel(root, assets, match);
  OfferPopup(root, assets, match);
  VideoPopup(root, assets, match);
  ResultPopup(root, assets, match);
  ControlsHint(root, assets);
}

}  // namespace

// The assets are needed only during this call, as no listener keeps them. The other objects are
// kept in refs or listeners, or have their fields filled here, so they must exist before the
// interface is built.
void BattleInterface::Build(Engine& engine, const BattleAssets& assets, GRIVTankManager& tanks,
                            GRIVGamePlayManager& match, GRIVHeadQuater& panel, GRIVUsedItem& items) {
  GameObject& root = ByHeight(UiBuilder::CreateCanvas(engine, "HUD", kHudOrder)).gameObject();
  auto& control = root.AddComponent<GRIVControl>();
  match.control = control;
  StatusPanel(root, assets, match, panel);

  // The match gets both the object, to show and hide the notice, and the text, to write it.
  Text& notice = Label(root, "ReachUpToLife", "", 30, Anchor::kCentre, {0, 0}, {400, 90},
                       TextAnchor::MiddleCenter, true);
  notice.outlineWidth = 2;
  notice.gameObject().SetActive(false);
  match._objectReachUpToLife = notice.gameObject();
  match._txtReachUpToLife = notice;

  GameObject& stick = JoystickWidget(root, assets, tanks, control);
  // Two fields of the match point at the same object, so hiding the joystick through one also
  // hides it for the other.
  match.LeftJoystickPlayer = stick;
  match.Joystick = stick;
  FireButton(root, assets, match, control);
  Image& pause = UiBuilder::CreateImage(root, "btnPause", assets.sprite("button_pause"), Anchor::kTopRight,
                                        {-16, -16}, {72, 72});
  OnClick(pause.gameObject().AddComponent<Button>(), match, &GRIVGamePlayManager::PauseGame);
  ItemButtons(root, assets, items);

  // No ref to this canvas is kept and it stays empty here; the name constant shared with
  // FloatingText is what identifies it.
  ByHeight(UiBuilder::CreateCanvas(engine, FloatingText::kCanvasName, kFloatingTextOrder));
  Popups(engine, assets, match);
}

}  // namespace orv
