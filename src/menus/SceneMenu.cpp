/*
 * Builds the menu's object tree in code: the services, one canvas, then the screens and popups as
 * children of the canvas root. The helpers create widgets through the factory, tie their clicks to
 * methods of the menu manager or of a popup's own component, and store references to what they
 * made in those objects' fields, which are the link between the tree and the logic once building
 * is over. Sibling order is drawing order, so the calls in BuildSceneMenu decide what covers what,
 * and two of the helpers need an object that an earlier one returned. The popups made here are
 * left inactive.
 */
#include "menus/SceneMenu.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVFlashScene.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVMoreGame.h"
#include "menus/GRIVPopupRatting.h"
#include "menus/GRIVPopupSetting.h"
#include "menus/GRIVPromotion.h"
#include "menus/GRIVQuitGame.h"
#include "menus/GRIVShowGameOther.h"
#include "menus/MenuOptionsPage.h"
#include "menus/MenuSelectionScreen.h"
#include "menus/MenuShopPanel.h"
#include "menus/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVLifeTextControl.h"
#include "profile/TankPnlNotifyLife.h"
#include "services/GRIVSpawnLife.h"
#include "shop/GRIVIAPManager.h"

namespace orv {

namespace {

using W = MenuWidgets;
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(190, 196, 214);

// Live() is asked first, so building the menu again while the objects still exist adds no second
// instance. Both go on objects of their own rather than under the menu's canvas.
void Services(Engine& engine) {
  if (!GRIVSoundManager::Live()) engine.CreateObject("GRIVSoundManager").AddComponent<GRIVSoundManager>();
  if (!GRIVSpawnLife::Live()) engine.CreateObject("GRIVSpawnLife").AddComponent<GRIVSpawnLife>();
}

void Background(W& ui, GameObject& root) {
  // Over the whole screen at the picture's own shape, whatever the window's.
  Image& background = ui.Picture(root, "Background", "bg_purple", Anchor::kCentre, {}, {});
  // Stretch ties the rectangle to its parent, which is why no size is given above.
  background.rectTransform()->Stretch();
  background.coverRect = true;
}

// The lives and the gold, top right, over every screen of the menu.
void StatusBar(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  // Placed from the right edge past the gold panel: that one ends 16 + 200 = 216 units in, so -228
  // leaves a gap of 12 between the two. Widening the gold panel means moving this one.
  Image& lives = ui.Picture(root, "Lives", "panel_inner", Anchor::kTopRight, {-228, -16}, {236, 56});
  GameObject& l = lives.gameObject();
  ui.Picture(l, "Heart", "icon_life", Anchor::kLeft, {12, 0}, {36, 36});
  // LifePopup adds this component a second time with texts of its own, so the lives and the
  // countdown have two displays, and a change to the component shows in both.
  auto& display = l.AddComponent<GRIVLifeTextControl>();
  display._txtLife =
      ui.Label(l, "TxtLife", "", 26, Anchor::kLeft, {56, 0}, {70, 40}, TextAnchor::MiddleLeft, true);
  Text& countdown = ui.Label(l, "TxtTime", "", 22, Anchor::kLeft, {132, 0}, {92, 40}, TextAnchor::MiddleLeft);
  countdown.SetColor(kQuiet);
  display._txtTime = countdown;

  Image& gold = ui.Picture(root, "Gold", "panel_inner", Anchor::kTopRight, {-16, -16}, {200, 56});
  ui.Picture(gold.gameObject(), "Coin", "icon_gold", Anchor::kLeft, {12, 0}, {36, 36});
  Text& amount = ui.Label(gold.gameObject(), "TxtGold", "", 26, Anchor::kLeft, {56, 0}, {132, 40},
                          TextAnchor::MiddleLeft, true);
  amount.SetColor(kGold);
  menu._txtGoldMenu = amount;
}

// An entry of a corner of the main screen, with its caption below; `action` empty leaves it disabled.
void CornerButton(W& ui, GameObject& parent, std::string name, std::string_view icon, std::string caption,
                  Vec2 anchor, Vec2 position, std::function<void()> action) {
  Button& button =
      ui.IconButton(parent, name, "button_grey", icon, anchor, position, {84, 84}, std::move(action));
  // The action was moved into the button by the call above and can't be tested any more, so the
  // button's listener count is read instead. A count of zero disables the button, and the caption
  // below takes the quiet colour from that same state.
  button.SetInteractable(static_cast<bool>(button.onClick.listenerCount()));
  Text& label = ui.Label(button.gameObject(), "Caption", std::move(caption), 16, {0.5f, 0}, {0, -26},
                         {150, 22}, TextAnchor::MiddleCenter, true);
  label.SetColor(button.interactable() ? Color::White() : kQuiet);
}

// Everything made here hangs under one object, which goes to the manager as objectMenu, so the
// logo, the entries and the corner buttons can be shown or hidden together. The object is
// stretched over the canvas, so that the corner anchors mean the corners of the screen.
GameObject& MainScreen(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  RectTransform& screen = UiBuilder::CreateRect(root, "Menu", Anchor::kCentre, {}, {});
  screen.Stretch();
  GameObject& main = screen.gameObject();
  menu.objectMenu = main;

  ui.Picture(main, "Logo", "logo", Anchor::kCentre, {0, 190}, {540, 132});
  // A parade of the four tank colours between the logo and the entries.
  const char* parade[] = {"tank_player_1_right_0", "tank_grey_2_right_0", "tank_green_4_right_0",
                          "tank_red_3_right_0"};
  // Four pictures 90 apart centred on the middle: x is -135, -45, 45 and 135. A different count
  // needs a different start, which is minus half of 90 times (count - 1).
  for (int i = 0; i < 4; ++i) {
    ui.Picture(main, "Parade", parade[i], Anchor::kCentre, {-135 + 90.0f * static_cast<float>(i), 50},
               {64, 64});
  }

  // The holder has no height and sits in the middle of the screen, so an entry's y counts up or
  // down from the screen's centre.
  RectTransform& entries = UiBuilder::CreateRect(main, "Entries", Anchor::kCentre, {}, {360, 0});
  GameObject& e = entries.gameObject();
  // Without a registered construction scene its entry gets an empty action below and stays on the
  // screen as a disabled button, which keeps the layout the same.
  const bool editor = ui.engine().scenes().Has(GRIVFlashScene::SceneConstruction());
  struct Entry {
    const char* name;
    const char* face;
    const char* label;
    float y;
    std::function<void()> action;
  };
  // The heights are the manager's own kCursor constants, shared with the tank cursor, so a button
  // and the cursor's stop beside it can't drift apart. Move an entry by changing its constant, not
  // by writing a number here.
  const Entry list[] = {
      {"BtnPlay", "button_green", "PLAY", GRIVGameMenuManager::kCursorStage,
       WhileAlive(menu, &GRIVGameMenuManager::OpenSelectStage)},
      {"BtnConstruction", "button_blue", "CONSTRUCTION", GRIVGameMenuManager::kCursorConstruction,
       editor ? WhileAlive(menu, &GRIVGameMenuManager::_BtnConstruction) : std::function<void()>()},
      {"BtnSetting", "button_blue", "SETTING", GRIVGameMenuManager::kCursorSetting,
       WhileAlive(menu, &GRIVGameMenuManager::OpenPopupSetting)},
      {"BtnRate", "button_yellow", "RATE US", GRIVGameMenuManager::kCursorRatting,
       WhileAlive(menu, &GRIVGameMenuManager::OpenPopupRatting)},
  };
  for (const Entry& entry : list) {
    Button& button = ui.TextButton(e, entry.name, entry.face, entry.label, Anchor::kCentre, {0, entry.y},
                                   {320, 58}, entry.action);
    // The list is const, so the call above copied the action rather than moving it, and it can
    // still be tested here.
    button.SetInteractable(static_cast<bool>(entry.action));
  }
  // The cursor: the player's tank, tracks turning, left of the entry pressed last.
  Image& cursor = ui.Picture(e, "TankCursor", "tank_player_1_right_0", Anchor::kCentre,
                             {-210, GRIVGameMenuManager::kCursorStage}, {48, 48});
  // The still picture set above is the first look; from here the clip drives the image. The cursor
  // is a sibling of the buttons under Entries, so its y is measured from the same centre as
  // theirs.
  cursor.gameObject().AddComponent<SpriteAnimation>().Play(ui.art().clip("tank_player_1_right"));
  menu.imgtankAnimation = cursor.gameObject();

  // The corner buttons are 84 wide with 32 between them and 32 to the screen's edge: the outer one
  // of a pair sits at 32, the inner one at 32 + 84 + 32 = 148. The right pair mirrors this with
  // negative x.
  CornerButton(ui, main, "BtnLeaderBoard", "icon_trophy", "RANKS", Anchor::kBottomLeft, {32, 44},
               WhileAlive(menu, &GRIVGameMenuManager::OnPressButtonLeaderBoard));
  CornerButton(ui, main, "BtnMoreGame", "icon_play", "MORE GAMES", Anchor::kBottomLeft, {148, 44},
               WhileAlive(menu, &GRIVGameMenuManager::OnPressButtonMoreGame));
  CornerButton(ui, main, "BtnShop", "icon_gold", "SHOP", Anchor::kBottomRight, {-148, 44},
               WhileAlive(menu, &GRIVGameMenuManager::OpenPopupShopping));
  // Opens the same shop popup as the button beside it. BuildSceneMenu looks this button up by the
  // path "Menu/BtnRemoveAds", so neither name can change here alone.
  CornerButton(ui, main, "BtnRemoveAds", "icon_no_ads", "NO ADS", Anchor::kBottomRight, {-32, 44},
               WhileAlive(menu, &GRIVGameMenuManager::OpenPopupShopping));
  return main;
}

// The switches call the popup's own component, while opening and closing belong to the manager.
// The close button and the back key are given the same manager method, so both ways out do the
// same.
void SettingPopup(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  GameObject& popup = ui.Popup(root, "PopupSetting", "SETTING", {560, 440});
  auto& setting = popup.AddComponent<GRIVPopupSetting>();
  setting.objectSetting = popup;
  ui.SwitchRow(popup, "Sound", "SOUND", "icon_sound_on", "icon_sound_off", {0, 90}, 460,
               WhileAlive(setting, &GRIVPopupSetting::SwitchSoundOnAndOff));
  ui.SwitchRow(popup, "Music", "MUSIC", "icon_music_on", "icon_music_off", {0, -6}, 460,
               WhileAlive(setting, &GRIVPopupSetting::SwitchMusicOnAndOff));
  // The close button's centre lies 28 units in from the panel's corner: half of 560 x 440 is 280
  // and 220, which gives 252 and 192. Being 64 wide, it sticks out by 4. The other popups with a
  // close button follow this rule, so a new panel size needs a new position.
  ui.IconButton(popup, "BtnClose", "button_red", "icon_close", Anchor::kCentre, {252, 192}, {64, 64},
                WhileAlive(menu, &GRIVGameMenuManager::ClosePopupSetting));
  W::ClosedByBack(popup, WhileAlive(menu, &GRIVGameMenuManager::ClosePopupSetting));
  // Volumes, full screen and the battle keys: a page over the settings.
  GameObject& options = BuildOptionsPage(ui, root);
  // The page is held by a Ref and checked on the click, so a page that has been destroyed is
  // skipped. The settings popup stays open underneath, as nothing here closes it.
  ui.TextButton(popup, "BtnOptions", "button_blue", "OPTIONS", Anchor::kCentre, {0, -130}, {260, 58},
                ui.Sounded([page = Ref<GameObject>(options)] {
                  if (page) page->SetActive(true);
                }));
  popup.SetActive(false);
  menu.objectSetting = popup;
}

// Both answers run their own step on the popup's component first and then the shared close, so the
// manager sees the popup closed the same way whichever was chosen.
void RattingPopup(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  GameObject& popup = ui.Popup(root, "PopupRatting", "RATE US", {560, 360});
  auto& answers = popup.AddComponent<GRIVPopupRatting>();
  ui.Label(popup, "Text", "Enjoying Orvello?\nGive it five stars in the store.", 24, Anchor::kCentre, {0, 58},
           {480, 80});
  // Five stars 60 apart, from x = -120 to 120. Pictures take no taps, so they are decoration and
  // not a score to choose.
  for (int i = 0; i < 5; ++i) {
    ui.Picture(popup, "Star", "icon_star", Anchor::kCentre, {-120 + 60.0f * static_cast<float>(i), -20},
               {48, 48});
  }
  const auto close = WhileAlive(menu, &GRIVGameMenuManager::ClosePopupRatting);
  ui.TextButton(popup, "BtnRateNow", "button_green", "RATE NOW", Anchor::kCentre, {-120, -112}, {220, 58},
                [rate = WhileAlive(answers, &GRIVPopupRatting::ClickOpenRateUs), close] {
                  rate();
                  close();
                });
  // Kept by reference because the back key presses this very button further down.
  Button& later =
      ui.TextButton(popup, "BtnLater", "button_grey", "LATER", Anchor::kCentre, {120, -112}, {220, 58},
                    [later = WhileAlive(answers, &GRIVPopupRatting::ClickRemindMeLate), close] {
                      later();
                      close();
                    });
  // Leaving the question by the back key answers it later.
  W::ClosedByBack(popup, W::PressOf(later));
  // Where no browser starts, the address to type in.
  GameObject& fallback = ui.Popup(root, "PopupStorePage", "RATE US", {640, 320});
  // The fallback is a child of the root and not of the question popup: RATE NOW closes the
  // question straight after rate(), and a child would vanish with it. Made later than the
  // question, it also lies above it.
  answers._txtStorePage = ui.Label(fallback, "Text", "", 24, Anchor::kCentre, {0, 20}, {580, 130});
  Button& ok = ui.TextButton(fallback, "BtnOk", "button_green", "OK", Anchor::kCentre, {0, -106}, {200, 58},
                             ui.Sounded([p = Ref<GameObject>(fallback)] {
                               if (p) p->SetActive(false);
                             }));
  W::ClosedByBack(fallback, W::PressOf(ok));
  fallback.SetActive(false);
  answers._popupStorePage = fallback;
  popup.SetActive(false);
  menu.objectRatting = popup;
}

// Two components share this popup: one holds the message line, the other the number of lives and
// the countdown.
void LifePopup(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  GameObject& popup = ui.Popup(root, "PopupLife", "LIVES", {540, 400});
  Text& message = ui.Label(popup, "TxtNotify", "", 28, Anchor::kCentre, {0, 96}, {480, 44},
                           TextAnchor::MiddleCenter, true);
  popup.AddComponent<TankPnlNotifyLife>()._txtNotify = message;

  ui.Picture(popup, "Heart", "icon_life", Anchor::kCentre, {-70, 20}, {72, 72});
  auto& display = popup.AddComponent<GRIVLifeTextControl>();
  display._txtLife =
      ui.Label(popup, "TxtLife", "", 44, Anchor::kCentre, {52, 20}, {140, 64}, TextAnchor::MiddleLeft, true);
  Text& countdown =
      ui.Label(popup, "TxtTime", "", 26, Anchor::kCentre, {70, -46}, {150, 36}, TextAnchor::MiddleLeft, true);
  // A child of the countdown, so it follows that text when it moves or is hidden. It starts 180
  // units left of the countdown's edge and is 170 wide, which leaves 10 between the right-aligned
  // words and the time.
  ui.Label(countdown.gameObject(), "Next", "Next life in", 24, Anchor::kLeft, {-180, 0}, {170, 36},
           TextAnchor::MiddleRight)
      .SetColor(kQuiet);
  display._txtTime = countdown;

  ui.TextButton(popup, "BtnShop", "button_green", "GET LIVES", Anchor::kCentre, {0, -130}, {260, 58},
                WhileAlive(menu, &GRIVGameMenuManager::BtnGoShopItem));
  ui.IconButton(popup, "BtnClose", "button_red", "icon_close", Anchor::kCentre, {242, 172}, {64, 64},
                WhileAlive(menu, &GRIVGameMenuManager::ClosePopUpLife));
  W::ClosedByBack(popup, WhileAlive(menu, &GRIVGameMenuManager::ClosePopUpLife));
  popup.SetActive(false);
  menu._popupLife = popup;
}

// A popup with a message and one or two answers.
GameObject& MessagePopup(W& ui, GameObject& root, std::string name, std::string title, std::string text) {
  GameObject& popup = ui.Popup(root, std::move(name), std::move(title), {560, 300});
  ui.Label(popup, "Text", std::move(text), 26, Anchor::kCentre, {0, 24}, {480, 90});
  // Hidden before the callers add their buttons. Adding children doesn't activate it, so a caller
  // needs no SetActive of its own.
  popup.SetActive(false);
  return popup;
}

void LeaderBoardNotice(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  GameObject& popup =
      MessagePopup(ui, root, "PopupNotifyLeaderBoard", "RANKS", "Signing in to the leaderboards failed.");
  // The lambda is there to pass false, which the click can't supply itself. The Ref is checked
  // because the manager may be gone by the time of the click.
  Button& ok = ui.TextButton(popup, "BtnOk", "button_green", "OK", Anchor::kCentre, {0, -84}, {200, 58},
                             ui.Sounded([menu = Ref<GRIVGameMenuManager>(menu)] {
                               if (menu) menu->ShowPopupNotify(false);
                             }));
  W::ClosedByBack(popup, W::PressOf(ok));
  menu._PopupNotifyLeaderBroad = popup;
}

// Three slots of our other games, each cycling through its own few.
void MoreGamePanel(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  GameObject& popup = ui.Popup(root, "PopupMoreGame", "MORE GAMES", {900, 440});
  auto& more = popup.AddComponent<GRIVMoreGame>();
  // Sprite n belongs to entry n of KEY_NAME_MORE_GAME. A game added to that array needs a picture
  // "more_game_n" with the matching number, and reordering one without the other shows wrong
  // pictures.
  for (std::size_t game = 0; game < GRIVConfig::TANK_MORE_GAME::KEY_NAME_MORE_GAME.size(); ++game) {
    more._ListSpriteGame.push_back(ui.sprite("more_game_" + std::to_string(game)));
  }
  for (std::size_t slot = 0; slot < GRIVMoreGame::kSlots; ++slot) {
    // Slots 0, 1 and 2 stand at x = -280, 0 and 280. They are 260 wide, so 20 units lie between
    // neighbours, and the outer edges at 410 stay inside the panel's half width of 450.
    const float x = -280.0f + 280.0f * static_cast<float>(slot);
    RectTransform& rect =
        UiBuilder::CreateRect(popup, "Slot" + std::to_string(slot), Anchor::kCentre, {x, -10}, {260, 320});
    GameObject& s = rect.gameObject();
    more._ListImageIconGame[slot] =
        ui.Picture(s, "Icon", "more_game_0", Anchor::kCentre, {0, 60}, {160, 160});
    more._ListNameGame[slot] =
        ui.Label(s, "Name", "", 24, Anchor::kCentre, {0, -48}, {250, 56}, TextAnchor::MiddleCenter, true);
    // Built without an action, because the game in a slot changes while the panel is in use; the
    // component gets the button instead.
    more._ListButtonIconGame[slot] =
        ui.TextButton(s, "BtnDownload", "button_green", "GET", Anchor::kCentre, {0, -120}, {180, 56}, {});
  }
  ui.IconButton(popup, "BtnClose", "button_red", "icon_close", Anchor::kCentre, {422, 192}, {64, 64},
                WhileAlive(menu, &GRIVGameMenuManager::ClosePressButtonMoreGame));
  W::ClosedByBack(popup, WhileAlive(menu, &GRIVGameMenuManager::ClosePressButtonMoreGame));
  popup.SetActive(false);
  menu.objectMoreGame = popup;
  menu._moreGame = more;
}

// The promotion button on the left of the main screen, outside the main buttons' object so that its rotation
// runs on while panels are open; it shows itself only while the main buttons are up.
GRIVShowGameOther& PromotionButton(W& ui, GameObject& root, GRIVGameMenuManager& menu) {
  // The component sits on an empty object of its own and not on the button, so that hiding the
  // button doesn't switch the component off as well.
  auto& show = UiBuilder::CreateRect(root, "ShowGameOther", Anchor::kCentre, {}, {})
                   .gameObject()
                   .AddComponent<GRIVShowGameOther>();
  Image& face = ui.Picture(root, "BtnShowGameOther", "more_game_0", Anchor::kLeft, {40, 40}, {176, 176});
  // A picture takes no taps by default, so the Button added by hand below would get no clicks
  // without this.
  face.raycastTarget = true;
  face.gameObject().AddComponent<Button>().onClick.AddListener(
      WhileAlive(show, &GRIVShowGameOther::PressButtonClickShowPopupGameOther));
  // At its largest the 176-unit picture swells to about 187 units.
  face.gameObject().AddComponent<Animator>().AddClip(W::Pulse("Pulse", 1.06f));
  Text& caption = ui.Label(face.gameObject(), "Caption", "NEW GAME", 20, {0.5f, 0}, {0, -18}, {176, 28},
                           TextAnchor::MiddleCenter, true);
  caption.SetColor(kGold);
  show.btnShowGameOther = face.gameObject();
  menu._showGameOther = show;
  return show;
}

// The popup of the game the promotion button shows: its picture, name and description, and a download
// button for its store page.
void PromotionPopup(W& ui, GameObject& root, GRIVShowGameOther& show) {
  // The widgets are handed to the component without a game's name or description, because the game
  // on offer changes with the button's rotation.
  GameObject& popup = ui.Popup(root, "PopupPromotion", "NEW GAME", {700, 420});
  auto& promotion = popup.AddComponent<GRIVPromotion>();
  promotion._promotionPopup = popup;
  promotion._iconGameImage =
      ui.Picture(popup, "Icon", "more_game_0", Anchor::kCentre, {-190, 10}, {220, 220});
  promotion._nameGameText =
      ui.Label(popup, "Name", "", 30, Anchor::kCentre, {120, 90}, {380, 48}, TextAnchor::MiddleLeft, true);
  promotion._descriptionText =
      ui.Label(popup, "Description", "", 22, Anchor::kCentre, {120, -10}, {380, 140}, TextAnchor::UpperLeft);
  ui.TextButton(popup, "BtnDownload", "button_green", "DOWNLOAD", Anchor::kCentre, {120, -140}, {260, 58},
                WhileAlive(promotion, &GRIVPromotion::PressButtonDownLoad));
  // One closing action for the button and the back key. It goes through the component's Show
  // instead of hiding the object directly, so the component learns that the popup was closed.
  const auto close = WhileAlive(promotion, [](GRIVPromotion& p) { p.Show(false); });
  ui.IconButton(popup, "BtnClose", "button_red", "icon_close", Anchor::kCentre, {322, 182}, {64, 64}, close);
  W::ClosedByBack(popup, close);
  popup.SetActive(false);
  // The button's component was built first and so gets its popup only here.
  show._Promotion = promotion;
}

void QuitPopup(W& ui, GameObject& root, GRIVQuitGame& quit) {
  GameObject& popup = MessagePopup(ui, root, "PopupQuitGame", "QUIT", "Do you want to quit the game?");
  ui.TextButton(popup, "BtnQuit", "button_red", "QUIT", Anchor::kCentre, {-120, -84}, {200, 58},
                WhileAlive(quit, &GRIVQuitGame::OnClickButtonQuitGame));
  Button& stay = ui.TextButton(popup, "BtnStay", "button_green", "STAY", Anchor::kCentre, {120, -84},
                               {200, 58}, WhileAlive(quit, &GRIVQuitGame::OnClickStayQuitGame));
  // STAY takes the key focus when the popup opens, so pressing confirm straight away keeps the
  // game running instead of ending it. The back key presses STAY too.
  W::ClosedByBack(popup, W::PressOf(stay), &stay);
  quit._popupQuitGame = popup;
}

// Over everything of the menu while the store has a request: it takes every tap and the back key does
// nothing; the store's own dialog lies above it, on its own canvas.
void WaitingDimmer(W& ui, GameObject& root, GRIVGameMenuManager& menu, GRIVIAPManager& iap) {
  GameObject& dimmer = ui.Dimmer(root, "BackGroundWatting").gameObject();
  ui.Picture(dimmer, "Panel", "panel", Anchor::kCentre, {0, -12}, {400, 190});
  ui.Label(dimmer, "Text", "Please wait...", 34, Anchor::kCentre, {0, -56}, {500, 56},
           TextAnchor::MiddleCenter, true)
      .outlineWidth = 2;
  Image& tank = ui.Picture(dimmer, "Tank", "tank_player_1_right_0", Anchor::kCentre, {0, 20}, {64, 64});
  tank.gameObject().AddComponent<SpriteAnimation>().Play(ui.art().clip("tank_player_1_right"));
  tank.gameObject().AddComponent<Animator>().AddClip(W::Pulse("Pulse", 1.15f));
  // It has to be registered even though it can't be closed: as the topmost open entry it holds the
  // back key here, which would otherwise reach the popup below.
  W::ClosedByBack(dimmer, {}).mayClose = [] { return false; };
  dimmer.SetActive(false);
  menu.objectBackGroundWatting = dimmer;
  // The purchase manager drives the dimmer through this callback. The guard on the menu matters
  // when a request ends after the menu has been destroyed.
  iap.onPendingChanged = WhileAlive(menu, &GRIVGameMenuManager::ShowPopupWatting);
}

}  // namespace

void BuildSceneMenu(Engine& engine) {
  Services(engine);
  // The factory lives until the end of this function, but the widgets and their handlers stay. A
  // handler must therefore not capture it by reference; the ones above hold Refs and guarded
  // calls.
  MenuWidgets ui(engine);
  // The managers sit outside the canvas, so hiding a screen or popup leaves them running.
  GameObject& holder = engine.CreateObject("GameMenuManager");
  auto& menu = holder.AddComponent<GRIVGameMenuManager>();
  auto& quit = holder.AddComponent<GRIVQuitGame>();

  Canvas& canvas = UiBuilder::CreateCanvas(engine, "MenuCanvas");
  canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
  GameObject& root = canvas.gameObject();
  // The back key asks whether to quit only when no screen or popup of the menu is open.
  W::ClosedByBack(root, WhileAlive(quit, [](GRIVQuitGame& q) { q.ShowPopupQuitGame(true); })).base = true;
  // Made first among the pictures, so the rest of the menu is drawn over it.
  Background(ui, root);
  // Under the screens, so that the selection's popup dims it too.
  StatusBar(ui, root, menu);
  MainScreen(ui, root, menu);
  // Before the popups, so that they cover the button. The returned component is needed by
  // PromotionPopup further down.
  GRIVShowGameOther& promotion = PromotionButton(ui, root, menu);
  BuildSelectionScreen(ui, root, menu);
  SettingPopup(ui, root, menu);
  RattingPopup(ui, root, menu);
  LifePopup(ui, root, menu);
  MoreGamePanel(ui, root, menu);
  PromotionPopup(ui, root, promotion);
  LeaderBoardNotice(ui, root, menu);
  // After the lives popup, whose GET LIVES button leads here, so the shop is drawn above it. The
  // returned manager is needed by the two steps that follow.
  GRIVIAPManager& iap = BuildShopPanel(ui, root, menu);
  // The path is made of the names given in MainScreen. If it finds nothing, the manager's button
  // is simply left unset, so a renamed object fails without an error.
  if (GameObject* noAds = root.FindChild("Menu/BtnRemoveAds"))
    iap.btnMenuRemoveAds = noAds->GetComponent<Button>();
  QuitPopup(ui, root, quit);
  // Last of the root's children, so that it covers the other popups, the quit question included.
  WaitingDimmer(ui, root, menu, iap);
}

}  // namespace orv
