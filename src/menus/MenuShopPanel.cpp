/*
 * Builds the shop's object tree once and wires its parts into the controller components that run
 * it afterwards. The helpers create a tile, block or popup and store references to its labels,
 * images and buttons in a component's fields. The products page component comes first, because the
 * tanks and themes pages and the shop's popups are given a reference to it. Later a tap goes from
 * a button's listener, usually through WhileAlive, to a controller method. The pages share one
 * area under the tabs, and popups are added after them so that they lie on top.
 */
#include "menus/MenuShopPanel.h"

#include <string>

#include "menus/GRIVGameMenuManager.h"
#include "menus/MenuWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/WhileAlive.h"
#include "platform/ui/Button.h"
#include "platform/ui/Closable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVConfig.h"
#include "shop/GRIVHelpProducts.h"
#include "shop/GRIVIAPManager.h"
#include "shop/GRIVInfoProducts.h"
#include "shop/GRIVPnlChange.h"
#include "shop/GRIVPnlNotifyShop.h"
#include "shop/GRIVShopControll.h"
#include "shop/GRIVShopProducts.h"
#include "shop/GRIVShopTankControll.h"
#include "shop/GRIVShopThemeControll.h"
#include "shop/GRIVWatchVideo.h"

namespace orv {

namespace {

using W = MenuWidgets;
const Color kGold = Color::Bytes(250, 214, 90);
const Color kQuiet = Color::Bytes(190, 196, 214);
const Color kMinus = Color::Bytes(255, 110, 90);

// Laid out inside the 1280 x 720 reference, below the menu's lives and gold.
constexpr Vec2 kPanelSize{1200, 580};
// The 580 high panel, centred at -56, reaches from 234 above the screen's centre to 346 below it.
// In the 720 high reference that leaves 126 free at the top and 14 at the bottom.
constexpr float kPanelY = -56;
// The tabs need 16 + 58 = 74 of this height. The watch button's offset in ProductsPage also counts
// on it, so a change here has to be carried over there.
constexpr float kHeader = 84;
// Three tiles and two gaps take 3 * 372 + 2 * 14 = 1144 of the page's 1200 - 48 = 1152 width; two
// rows take 2 * 214 + 14 = 442 of its 580 - 84 - 24 = 472 height. There is little room to enlarge
// either constant.
constexpr Vec2 kTileSize{372, 214};
constexpr float kGap = 14;

// The pages fill the panel below its header.
GameObject& Page(GameObject& panel, std::string name) {
  RectTransform& page = UiBuilder::CreateRect(panel, std::move(name), Anchor::kCentre, {}, {});
  page.Stretch(24, 24, 24, kHeader);
  return page.gameObject();
}

// TextButton has no font size parameter, so the size is set on the button's text afterwards. An
// empty action adds no listener, which leaves the button for a controller to bind.
Button& SmallButton(W& ui, GameObject& parent, std::string name, std::string_view face, std::string label,
                    Vec2 anchor, Vec2 position, Vec2 size, float fontSize, std::function<void()> action) {
  Button& button = ui.TextButton(parent, std::move(name), face, std::move(label), anchor, position, size,
                                 std::move(action));
  if (auto* text = button.gameObject().GetComponentInChildren<Text>()) text->fontSize = fontSize;
  return button;
}

// A product tile; the page binds its buttons.
GRIVInfoProducts& ProductTile(W& ui, GameObject& page, std::string name, int column, int row, bool restore) {
  // Offsets run from the page's centre: columns 0, 1, 2 give x = -386, 0, 386, and rows 0, 1 give
  // y = 114, -114, so row 0 is the upper one.
  const Vec2 at{(kTileSize.x + kGap) * static_cast<float>(column - 1),
                (kTileSize.y + kGap) * (0.5f - static_cast<float>(row))};
  Image& face = ui.Picture(page, std::move(name), "panel_inner", Anchor::kCentre, at, kTileSize);
  GameObject& t = face.gameObject();
  auto& tile = t.AddComponent<GRIVInfoProducts>();
  tile._imgProducts = ui.Picture(t, "Picture", "icon_gold", Anchor::kTopLeft, {16, -18}, {80, 80});
  tile._imgProducts->preserveAspect = true;
  tile._txtNameProducts =
      ui.Label(t, "TxtName", "", 26, Anchor::kTopLeft, {110, -14}, {200, 34}, TextAnchor::MiddleLeft, true);
  Text& have =
      ui.Label(t, "TxtHave", "", 20, Anchor::kTopLeft, {110, -50}, {240, 28}, TextAnchor::MiddleLeft);
  have.SetColor(kQuiet);
  tile._txtHaveAProducts = have;
  tile._txtDescription =
      ui.Label(t, "TxtDescription", "", 20, Anchor::kTopLeft, {110, -92}, {240, 30}, TextAnchor::MiddleLeft);
  tile._txtDescriptionHelp = ui.Label(t, "TxtDescriptionHelp", "", 16, Anchor::kTopLeft, {16, -108},
                                      {340, 30}, TextAnchor::MiddleLeft);
  tile._txtDescriptionHelp->gameObject().SetActive(false);  // shown in the help popup

  tile._imgGold = ui.Picture(t, "Coin", "icon_gold", Anchor::kBottom, {-150, 24}, {36, 36});
  Text& price =
      ui.Label(t, "TxtPrice", "", 30, Anchor::kBottom, {-64, 22}, {120, 40}, TextAnchor::MiddleLeft, true);
  price.SetColor(kGold);
  tile._txtPriceProducts = price;
  tile._btnBuyProducts =
      SmallButton(ui, t, "BtnBuy", "button_green", "BUY", Anchor::kBottomRight, {-14, 14}, {130, 54}, 24, {});
  if (restore) {
    // In the row of the stock, which this tile does not show.
    tile._btnRestore = SmallButton(ui, t, "BtnRestore", "button_grey", "RESTORE", Anchor::kTopLeft,
                                   {110, -50}, {124, 36}, 17, {});
  } else {
    // The name label ends at 110 + 200 = 310 and this button starts at 372 - 12 - 44 = 316, so a
    // wider label would run under it.
    Button& help =
        SmallButton(ui, t, "BtnHelp", "button_blue", "?", Anchor::kTopRight, {-12, -12}, {44, 44}, 26, {});
    tile._btnHelp = help;
    tile._imgHelp = help.gameObject().GetComponent<Image>();
  }
  return tile;
}

// A popup of the shop with a message and an OK button.
GameObject& ShopMessage(W& ui, GameObject& root, std::string name, std::string title, std::string text,
                        Ref<Text>* message, std::function<void()> ok) {
  // The popup starts hidden. Back handling is not added here, so the caller has to call
  // ClosedByBack on the result. `message` may be null when the text never changes; otherwise it
  // receives the label so that a controller can rewrite it.
  GameObject& popup = ui.Popup(root, std::move(name), std::move(title), {600, 320});
  Text& label = ui.Label(popup, "Text", std::move(text), 26, Anchor::kCentre, {0, 24}, {540, 130});
  if (message) *message = label;
  ui.TextButton(popup, "BtnOk", "button_green", "OK", Anchor::kCentre, {0, -100}, {200, 58}, std::move(ok));
  popup.SetActive(false);
  return popup;
}

// The "-N" text that rises from the gold.
Template MinusText() {
  // Nothing is created here: the template carries a function that furnishes a new root when one is
  // made from it. The function captures nothing, so it does not depend on the objects of this
  // build.
  return {"TxtMinusNumber", [](GameObject& root) {
            root.AddComponent<RectTransform>().Place(Anchor::kCentre, {}, {160, 40});
            Text& text = root.AddComponent<Text>();
            text.fontSize = 30;
            text.bold = true;
            text.outlineWidth = 2;
            text.alignment = TextAnchor::MiddleCenter;
            text.SetColor(kMinus);
          }};
}

// An OK that closes a popup of the products page.
std::function<void()> CloseWith(W& ui, GRIVShopProducts& products, void (GRIVShopProducts::*show)(bool)) {
  // `show` is one of the page's ShowPopup methods, and calling it with false is what hides the
  // popup. Going through the page instead of deactivating the popup directly lets OK, the close
  // icon and back share one path.
  return ui.Sounded(WhileAlive(products, [show](GRIVShopProducts& page) { (page.*show)(false); }));
}

// `root` is the shop's layer, not the products page, so these popups cover the header and tabs as
// well and do not depend on which page is showing.
void ProductsPopups(W& ui, GameObject& root, GRIVShopProducts& products) {
  GameObject& help = ui.Popup(root, "PopupHelp", "HELP", {640, 380});
  auto& helpText = help.AddComponent<GRIVHelpProducts>();
  helpText._txtDescriptions = ui.Label(help, "Text", "", 24, Anchor::kCentre, {0, 20}, {560, 200});
  // The 640 x 380 panel has its corner at (320, 190), so the button's centre lies 28 inside both
  // edges and its 64 wide face sticks out by 4.
  ui.IconButton(help, "BtnClose", "button_red", "icon_close", Anchor::kCentre, {292, 162}, {64, 64},
                CloseWith(ui, products, &GRIVShopProducts::ShowPopupHelp));
  W::ClosedByBack(help, CloseWith(ui, products, &GRIVShopProducts::ShowPopupHelp));
  help.SetActive(false);
  products.HelpProducts = helpText;

  // Receives the label from ShopMessage, which returns only the popup; the notify component needs
  // it to change the message.
  Ref<Text> notice;
  GameObject& notify = ShopMessage(ui, root, "PopupNotify", "SHOP", "", &notice,
                                   CloseWith(ui, products, &GRIVShopProducts::ShowPopupNotify));
  notify.AddComponent<GRIVPnlNotifyShop>()._talkSomthing = notice;
  W::ClosedByBack(notify, CloseWith(ui, products, &GRIVShopProducts::ShowPopupNotify));
  products._popupNotify = notify;
  products._popupNoAds = ShopMessage(ui, root, "PopupNoAds", "FREE GOLD",
                                     "No video is ready right now.\nPlease try again later.", nullptr,
                                     CloseWith(ui, products, &GRIVShopProducts::ShowPopupNoAds));
  // The amount is plain text, as it is on the watch button's face, and neither is derived from the
  // reward. All of them have to be kept equal by hand.
  products._popupCongratulations =
      ShopMessage(ui, root, "PopupCongratulations", "FREE GOLD", "Congratulations!\nYou got 500 gold.",
                  nullptr, CloseWith(ui, products, &GRIVShopProducts::ShowPopupCongratulations));
  products._popupSorry = ShopMessage(ui, root, "PopupSorry", "FREE GOLD",
                                     "The video was closed before its end.\nNo gold this time.", nullptr,
                                     CloseWith(ui, products, &GRIVShopProducts::ShowPopupSorry));
  W::ClosedByBack(*products._popupNoAds, CloseWith(ui, products, &GRIVShopProducts::ShowPopupNoAds));
  W::ClosedByBack(*products._popupCongratulations,
                  CloseWith(ui, products, &GRIVShopProducts::ShowPopupCongratulations));
  W::ClosedByBack(*products._popupSorry, CloseWith(ui, products, &GRIVShopProducts::ShowPopupSorry));
}

// The menu's gold label is copied as it is now, so it has to be set before the shop is built. The
// purchase manager is tied in both ways: the page gets the manager, and the manager gets the
// buttons of the remove-ads tile.
void ProductsPage(W& ui, GameObject& page, GRIVShopProducts& products, GRIVIAPManager& iap,
                  GRIVGameMenuManager& menu) {
  products.IAPManager = iap;
  products._txtGold = menu._txtGoldMenu;
  // The order fixes the indices: 0 shovel, 1 shield, 2 star, 3 no ads, 4 helper, 5 life. It is not
  // the order of the tiles, where remove-ads comes last, so insert new pictures with care.
  for (const char* picture :
       {"icon_shovel", "icon_shield", "icon_star", "icon_no_ads", "icon_helper", "icon_life"}) {
    products._lsSpriteItem.push_back(ui.sprite(picture));
  }
  products._infoItemShovel = ProductTile(ui, page, "TileShovel", 0, 0, false);
  products._infoItemShield = ProductTile(ui, page, "TileShield", 1, 0, false);
  products._infoItemStar = ProductTile(ui, page, "TileStar", 2, 0, false);
  products._infoItemHelper = ProductTile(ui, page, "TileHelper", 0, 1, false);
  products._infoItemLife = ProductTile(ui, page, "TileLife", 1, 1, false);
  // The only tile built with `restore` set: it gets a restore button in place of the help button,
  // and without it the manager's btnRestore below would stay unset.
  GRIVInfoProducts& removeAds = ProductTile(ui, page, "TileRemoveAds", 2, 1, true);
  products._removeAds = removeAds;
  iap.btnRemoveAds = removeAds._btnBuyProducts;
  iap.btnRestore = removeAds._btnRestore;

  // The free gold video, in the header beside the tabs.
  RectTransform& video = UiBuilder::CreateRect(page, "WatchVideo", Anchor::kTopRight, {-84, 76}, {250, 58});
  // The holder is a child of the page although it lies in the header, so it is hidden together
  // with the page. The page's top is 84 below the panel's, so an offset of 76 upwards puts the
  // holder 8 below the panel's edge, and its 58 height ends at 66, inside the header.
  Button& watch = SmallButton(ui, video.gameObject(), "BtnWatch", "button_yellow", "FREE 500",
                              Anchor::kCentre, {}, {250, 58}, 22, {});
  // Keeps the left 56 clear of text for the icon, which ends at 14 + 40 = 54.
  if (auto* label = watch.gameObject().GetComponentInChildren<Text>()) {
    label->rectTransform()->Stretch(56, 0, 0, 0);
  }
  ui.Picture(watch.gameObject(), "Icon", "icon_video", Anchor::kLeft, {14, 2}, {40, 40});
  auto& watchVideo = video.gameObject().AddComponent<GRIVWatchVideo>();
  watchVideo._btnWatch = watch;
  products._watchVideo = watchVideo;

  products._txtMinusNumber = MinusText();
}

// `picture` is only a view, so it has to point at text that outlives the call, as the string
// literals used below do.
struct BlockLook {
  std::string name;
  std::string title;
  std::string_view picture;
  Vec2 pictureSize;
  int price;  // 0: nothing to buy
};

// A buy and use block of the skins or themes page.
GRIVPnlChange& ChangeBlock(W& ui, GameObject& page, const BlockLook& look, Vec2 at, Vec2 size, bool theme,
                           std::function<void()> buy, std::function<void()> use) {
  Image& face = ui.Picture(page, look.name, "panel_inner", Anchor::kCentre, at, size);
  GameObject& b = face.gameObject();
  auto& block = b.AddComponent<GRIVPnlChange>();
  block._isTheme = theme;
  block._SpriteUsing = ui.sprite("button_yellow");
  block._SpriteUse = ui.sprite("button_grey");
  ui.Label(b, "TxtName", look.title, 28, Anchor::kTop, {0, -16}, {size.x - 20, 36}, TextAnchor::MiddleCenter,
           true);
  // Eight more on each side than the picture: a 220 x 124 theme gets a 236 x 140 frame. It is
  // added before the picture so that only its border shows around it, and it starts hidden.
  const Vec2 frameSize{look.pictureSize.x + 16, look.pictureSize.y + 16};
  if (theme) {
    Image& frame = ui.Picture(b, "Frame", "tab_on", Anchor::kCentre, {0, 30}, frameSize);
    frame.SetColor(kGold);
    frame.gameObject().SetActive(false);
    block._botleTheme = frame.gameObject();
  }
  Image& picture = ui.Picture(b, "Picture", look.picture, Anchor::kCentre, {0, 30}, look.pictureSize);
  picture.preserveAspect = true;

  // A free block gets no buy button, its `buy` action is dropped, and the four fields set here
  // stay unset. Code that uses them has to allow for that.
  if (look.price > 0) {
    // The button's own label is left empty because the cost is a separate text beside the coin.
    Button& buyButton = SmallButton(ui, b, "BtnBuy", "button_green", "", Anchor::kBottom, {0, 18},
                                    {size.x - 60, 58}, 24, std::move(buy));
    GameObject& face = buyButton.gameObject();
    block._btnBuy = face;
    block._imaBotleBtn = face.GetComponent<Image>();
    block._imaGold = ui.Picture(face, "Coin", "icon_gold", Anchor::kCentre, {-66, 2}, {34, 34});
    block._txtCostGold = ui.Label(face, "TxtCost", std::to_string(look.price), 26, Anchor::kCentre, {24, 0},
                                  {120, 40}, TextAnchor::MiddleLeft, true);
  }
  // It has the same place and size as the buy button, so in a block with a price only one of the
  // two can sensibly be shown at a time. This function leaves both active; choosing is left to the
  // block's controller.
  Button& useButton = SmallButton(ui, b, "BtnUse", "button_grey", GRIVPnlChange::kUse, Anchor::kBottom,
                                  {0, 18}, {size.x - 60, 58}, 24, std::move(use));
  block._btnUsing = useButton.gameObject();
  block._imaBotleBtnUsing = useButton.gameObject().GetComponent<Image>();
  block._txtUsing = useButton.gameObject().GetComponentInChildren<Text>();
  return block;
}

// The blocks are 400 wide and centred at -220 and 220, which leaves a gap of 40 between them. The
// price shown comes from the controller's kLaserPrice, so the label follows that constant.
void TanksPage(W& ui, GameObject& page, GRIVShopProducts& products) {
  auto& tanks = page.AddComponent<GRIVShopTankControll>();
  tanks._tankShopProduct = products;
  const Vec2 size{400, 440};
  tanks._pnlTankDefault =
      ChangeBlock(ui, page, {"TankDefault", "CLASSIC", "tank_player_1_up_0", {180, 180}, 0}, {-220, 0}, size,
                  false, {}, WhileAlive(tanks, &GRIVShopTankControll::_BtnUseTankDefault));
  tanks._pnlTankLaser = ChangeBlock(
      ui, page, {"TankLaser", "LASER", "tank_laser_1_up_0", {180, 180}, GRIVShopTankControll::kLaserPrice},
      {220, 0}, size, false, WhileAlive(tanks, &GRIVShopTankControll::_BtnBuyTankLaser),
      WhileAlive(tanks, &GRIVShopTankControll::_BtnUseTankLaser));
}

void ThemesPage(W& ui, GameObject& page, GRIVShopProducts& products) {
  auto& themes = page.AddComponent<GRIVShopThemeControll>();
  themes._tankShopProduct = products;
  const Vec2 size{262, 440};
  const int price = GRIVShopThemeControll::kThemePrice;
  // The position in this list is the theme's number: it selects the entry of `buys`, is passed to
  // _UsingBG and is the index in _arrayTheme. A new theme has to go into both lists at the same
  // position, and the loop's count has to grow.
  const BlockLook looks[] = {{"ThemeDefault", "DEFAULT", "bg_default", {220, 124}, 0},
                             {"ThemeGrass", "GRASS", "bg_grass", {220, 124}, price},
                             {"ThemeBrow", "BROWN", "bg_brow", {220, 124}, price},
                             {"ThemePurple", "PURPLE", "bg_purple", {220, 124}, price}};
  // The default theme has price 0 and so no buy button, which is why its entry is null.
  void (GRIVShopThemeControll::*buys[])() = {nullptr, &GRIVShopThemeControll::_BuyGrass,
                                             &GRIVShopThemeControll::_BuyBrow,
                                             &GRIVShopThemeControll::_BuyPurple};
  // The offset i - 1.5 centres four blocks: with 262 + 14 = 276 per step, x is -414, -138, 138 and
  // 414.
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // `i` is captured by value, so each button keeps its own theme number after the loop has moved
    // on.
    const auto use = ui.Sounded(WhileAlive(themes, [i](GRIVShopThemeControll& page) { page._UsingBG(i); }));
    std::function<void()> buy;
    if (buys[at]) buy = WhileAlive(themes, buys[at]);
    GRIVPnlChange& block =
        ChangeBlock(ui, page, looks[at], {(size.x + kGap) * (static_cast<float>(i) - 1.5f), 0}, size, true,
                    std::move(buy), use);
    themes._arrayTheme.push_back(block);
  }
  // These are second references to the blocks in the array, not further blocks, and they rely on
  // the order of `looks`.
  themes._pnlThemeDefault = themes._arrayTheme[0];
  themes._pnlThemeGrass = themes._arrayTheme[1];
  themes._pnlThemeBrow = themes._arrayTheme[2];
  themes._pnlThemePurple = themes._arrayTheme[3];
}

// The number passed to _ShowShop, the position in _ImaBtn and the position in _Shop have to name
// the same page, so the labels follow the order products, tanks, themes. The tabs start at x = 24,
// 238 and 452, with 14 between them.
void Tabs(W& ui, GameObject& panel, GRIVShopControll& tabs) {
  tabs._btnOn = ui.sprite("tab_on");
  tabs._btnOff = ui.sprite("tab_off");
  const char* labels[] = {"ITEMS", "TANKS", "THEMES"};
  for (int i = 0; i < 3; ++i) {
    Button& tab = SmallButton(ui, panel, std::string("Tab") + labels[i], "tab_off", labels[i],
                              Anchor::kTopLeft, {24 + 214.0f * static_cast<float>(i), -16}, {200, 58}, 24,
                              WhileAlive(tabs, [i](GRIVShopControll& shop) { shop._ShowShop(i); }));
    tabs._ImaBtn.push_back(tab.gameObject().GetComponent<Image>());
  }
}

// `root` is the menu's, not the shop's layer, so this popup can be shown while the shop is closed.
void IapPopup(W& ui, GameObject& root, GRIVIAPManager& iap) {
  GameObject& popup = ui.Popup(root, "PopupShop", GRIVIAPManager::kTitleRemove, {660, 380});
  iap._PopupShop = popup;
  // Popup returns the full-screen layer, so the panel and title are found by the names
  // MenuWidgets::Popup gives them. If those names change, both fields stay unset without an error.
  if (GameObject* panel = popup.FindChild("Panel")) {
    iap._panelShake = *panel;
    if (GameObject* title = panel->FindChild("Title")) iap._txtTitle = title->GetComponent<Text>();
  }
  iap._txtDescription = ui.Label(popup, "TxtDescription", "", 24, Anchor::kCentre, {0, 30}, {600, 170});
  const auto close = ui.Sounded(WhileAlive(iap, &GRIVIAPManager::ClosePopupShop));
  // The success button spans x from -100 to 100 and overlaps the YES and NO pair, which spans -230
  // to -30 and 30 to 230. They are alternatives: one OK for a result, or the pair for a question.
  iap._btnSuccess =
      ui.TextButton(popup, "BtnSuccess", "button_green", "OK", Anchor::kCentre, {0, -118}, {200, 58}, close);
  // No action is given here, unlike its neighbours, which both close the popup.
  Button& again =
      ui.TextButton(popup, "BtnAgain", "button_green", "YES", Anchor::kCentre, {-130, -118}, {200, 58}, {});
  iap._btnAgain = again;
  iap._txtAgain = again.gameObject().GetComponentInChildren<Text>();
  iap._btnNo =
      ui.TextButton(popup, "BtnNo", "button_red", "NO", Anchor::kCentre, {130, -118}, {200, 58}, close);
  W::ClosedByBack(popup, close);
  popup.SetActive(false);
}

}  // namespace

GRIVIAPManager& BuildShopPanel(MenuWidgets& ui, GameObject& root, GRIVGameMenuManager& menu) {
  // It takes every tap below it, but leaves the menu's lives and gold clear.
  Image& layer = ui.Dimmer(root, "PopupShopping");
  // Full transparency replaces the dimmer's usual shade, so the menu behind keeps its brightness.
  layer.SetColor(Color::Bytes(0, 0, 0, 0));
  GameObject& shop = layer.gameObject();
  Image& panel = ui.Picture(shop, "Panel", "panel", Anchor::kCentre, {0, kPanelY}, kPanelSize);
  panel.raycastTarget = true;
  GameObject& p = panel.gameObject();
  ui.IconButton(p, "BtnClose", "button_red", "icon_close", Anchor::kTopRight, {16, 16}, {64, 64},
                WhileAlive(menu, &GRIVGameMenuManager::ClosePopupShopping));
  W::ClosedByBack(shop, WhileAlive(menu, &GRIVGameMenuManager::ClosePopupShopping));

  // The manager lives on the menu's object, not on the shop's layer, so hiding the shop does not
  // deactivate it.
  auto& iap = menu.gameObject().AddComponent<GRIVIAPManager>();
  GameObject& products = Page(p, "PageProducts");
  auto& productsPage = products.AddComponent<GRIVShopProducts>();
  ProductsPage(ui, products, productsPage, iap, menu);
  GameObject& tanks = Page(p, "PageTanks");
  TanksPage(ui, tanks, productsPage);
  GameObject& themes = Page(p, "PageThemes");
  ThemesPage(ui, themes, productsPage);

  // The "-N" rises over the panel's top right corner, below the menu's gold, on every page.
  productsPage._positionInstantiateTxt =
      UiBuilder::CreateRect(p, "PositionMinus", Anchor::kTopRight, {-60, 40}, {10, 10}).gameObject();

  auto& tabs = shop.AddComponent<GRIVShopControll>();
  // Has to hold the pages before ShowPage runs, in the order of the tab labels.
  tabs._Shop = {products, tanks, themes};
  Tabs(ui, p, tabs);
  // Comes after the pages, the tab images and both tab sprites are in place, so the shop first
  // opens on the products page.
  tabs.ShowPage(0);
  ProductsPopups(ui, shop, productsPage);
  // Added to `root` after the shop's layer, so the purchase popup lies above an open shop.
  IapPopup(ui, root, iap);
  shop.SetActive(false);
  menu._popupShopping = shop;
  menu._shopControll = tabs;
  return iap;
}

}  // namespace orv
