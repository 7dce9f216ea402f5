/*
 * Buys, refuses and restores goods by clicking through the shop, then checks the profile, the
 * texts on screen and the next battle against each other. Gold purchases change GRIVDataManager at
 * once, while videos and store purchases answer over the following frames, so tests run a few
 * frames before they look. Subclasses set the flags for real packs or the local store before
 * calling the parent SetUp, where AddServices acts on the store's flag. The scripted services let
 * a test choose an answer or hold it back, and the local store shows a dialog of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "combat/GRIVBGChange.h"
#include "combat/GRIVPlayer.h"
#include "match/GRIVGamePlayManager.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/SceneMenu.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/codec/Png.h"
#include "platform/device/Device.h"
#include "platform/purchases/LocalPurchases.h"
#include "platform/purchases/ScriptedPurchases.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "shop/GRIVAdsManager.h"
#include "shop/GRIVIAPManager.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
using Outcome = ScriptedPurchases::Outcome;
using Request = ScriptedPurchases::Request;

constexpr const char* kNotEnoughGold = "You don't have enough gold!";
constexpr const char* kLifeFull = "Life is full";
constexpr const char* kProducts = "PopupShopping/Panel/PageProducts/";
constexpr const char* kTanks = "PopupShopping/Panel/PageTanks/";
constexpr const char* kThemes = "PopupShopping/Panel/PageThemes/";

// The shop through the real menu, with clicks: scripted ads, and either a scripted purchase service or the
// local store keeping its receipts in the test's data folder.
class ShopTest : public test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    AddServices();
  }
  void TearDown() override {
    // A static reset: the manager's state belongs to the class and not to this test's engine, so
    // it could otherwise reach the next test.
    GRIVAdsManager::Reset();
    MenuFixture::TearDown();
  }
  void AddServices() {
    ads_ = &engine().AddSystem<ScriptedAds>();
    ads_->initialized = true;
    // Just one of local_ and purchases_ is set and the other stays null, so a test may use only
    // the pointer that fits its fixture.
    if (localStore) {
      // The receipts lie in the test's folder beside the profile, in a file of their own, which
      // lets them outlast a profile reset.
      local_ = &engine().AddSystem<LocalPurchases>(engine(), folder() / "purchases.db");
    } else {
      purchases_ = &engine().AddSystem<ScriptedPurchases>();
    }
  }

  void OpenShop() {
    OpenMenu();
    ClickAndWait("Menu/BtnShop");
    ASSERT_TRUE(Shown("PopupShopping/Panel/PageProducts"));
  }
  std::string TextOf(std::string_view path) { return Ui(path).GetComponent<Text>()->text; }
  std::string P(std::string_view rest) const { return kProducts + std::string(rest); }
  bool Interactable(std::string_view path) { return Ui(path).GetComponent<Button>()->interactable(); }
  // The "-N" texts rising from the gold.
  int MinusTexts(std::string_view text) {
    // Matches the object's name and the exact text, so two purchases at the same price would count
    // as two and other amounts not at all.
    int count = 0;
    for (Text* each : engine().FindObjectsOfType<Text>())
      count += each->gameObject().name() == "TxtMinusNumber" && each->text == text ? 1 : 0;
    return count;
  }
  std::string Notice() { return TextOf("PopupShopping/PopupNotify/Text"); }
  // Draws the screen; with ORVELLO_SHOT_DIR set, also writes it there as shop-<name>-<W>x<H>.png.
  void Shoot(const std::string& name) {
    // The capture comes before the folder is looked up, so drawing is exercised in each run,
    // whether or not a picture is kept.
    const RgbaImage picture = engine().GetSystem<RenderSystem>()->Capture(engine());
    EXPECT_EQ(picture.width, width) << name;
    const char* folder = std::getenv("ORVELLO_SHOT_DIR");
    if (!folder) return;
    const auto bytes = Png::Encode(picture);
    const std::string file = std::string(folder) + "/shop-" + name + "-" + std::to_string(width) + "x" +
                             std::to_string(height) + ".png";
    // An output stream creates no directories, so the folder named by the variable has to exist
    // already.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  bool localStore = false;
  ScriptedAds* ads_ = nullptr;
  ScriptedPurchases* purchases_ = nullptr;
  LocalPurchases* local_ = nullptr;
};

TEST_F(ShopTest, AShovelAtItsPriceAndOneGoldShort) {
  OpenMenu();
  // Exactly the price, to show that gold equal to the price is enough; the case further down with
  // 249 is one short.
  DM::SetGoldPlayer(250);
  // Set before the shop opens, so the tile has the 3 to show when it appears.
  DM::SetAmountItemShovel(3);
  ClickAndWait("Menu/BtnShop");
  EXPECT_EQ(TextOf(P("TileShovel/TxtPrice")), "250");
  EXPECT_EQ(TextOf(P("TileShovel/TxtHave")), "You have: 3");
  Click(P("TileShovel/BtnBuy"));
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_EQ(DM::GetAmountItemShovel(), 4);
  EXPECT_EQ(TextOf(P("TileShovel/TxtHave")), "You have: 4");
  EXPECT_EQ(TextOf("Gold/TxtGold"), "0") << "the menu's gold follows";
  EXPECT_EQ(MinusTexts("-250"), 1);
  RunFor(0.8f);
  EXPECT_EQ(MinusTexts("-250"), 0) << "the text goes after 0.75 s";
  EXPECT_FALSE(Shown("PopupShopping/PopupNotify"));

  Restart();  // the purchase is on disk
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_EQ(DM::GetAmountItemShovel(), 4);
  DM::SetGoldPlayer(249);
  Click(P("TileShovel/BtnBuy"));
  EXPECT_TRUE(Shown("PopupShopping/PopupNotify"));
  EXPECT_EQ(Notice(), kNotEnoughGold);
  // A refused purchase must leave both gold and stock as they were.
  EXPECT_EQ(DM::GetGoldPlayer(), 249);
  EXPECT_EQ(DM::GetAmountItemShovel(), 4);
  Click("PopupShopping/PopupNotify/BtnOk");
  EXPECT_FALSE(Shown("PopupShopping/PopupNotify"));
}

TEST_F(ShopTest, EachGoldItemHasItsPriceAndStock) {
  struct Item {
    const char* tile;
    int price;
    // A pointer to the profile's getter for this item, so one loop can read three different
    // counters.
    int (*stock)();
  };
  OpenShop();
  for (const Item& item :
       {Item{"TileShield", 200, &DM::GetAmountItemShield}, Item{"TileStar", 350, &DM::GetAmountItemStar},
        Item{"TileHelper", 500, &DM::GetAmountItemHelper}}) {
    // Each item starts with exactly its own price in gold, so a purchase must end at 0 and nothing
    // is left over for the next item.
    DM::SetGoldPlayer(item.price);
    // The starting stock is read and not assumed, so the check is for one more, whatever the
    // profile began with.
    const int before = item.stock();
    EXPECT_EQ(TextOf(P(std::string(item.tile) + "/TxtPrice")), std::to_string(item.price)) << item.tile;
    Click(P(std::string(item.tile) + "/BtnBuy"));
    EXPECT_EQ(DM::GetGoldPlayer(), 0) << item.tile;
    EXPECT_EQ(item.stock(), before + 1) << item.tile;
    EXPECT_EQ(TextOf(P(std::string(item.tile) + "/TxtHave")), "You have: " + std::to_string(before + 1));
  }
}

TEST_F(ShopTest, ALifeUntilTheyAreFull) {
  OpenMenu();
  DM::SetLife(4);
  // Gold for two lives, but room for one: the first purchase leaves 500, and the second is refused
  // although 500 would pay for it.
  DM::SetGoldPlayer(1000);
  ClickAndWait("Menu/BtnShop");
  EXPECT_EQ(TextOf(P("TileLife/TxtHave")), "You have: 4/5");
  Click(P("TileLife/BtnBuy"));
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::GetGoldPlayer(), 500);
  EXPECT_EQ(TextOf(P("TileLife/TxtHave")), "You have: 5/5");
  Click(P("TileLife/BtnBuy"));
  EXPECT_EQ(Notice(), kLifeFull);
  EXPECT_EQ(DM::GetGoldPlayer(), 500);
  Click("PopupShopping/PopupNotify/BtnOk");
  // Now both reasons to refuse apply, full lives and 499 gold for a price of 500, and the notice
  // has to name the gold.
  DM::SetGoldPlayer(499);
  Click(P("TileLife/BtnBuy"));
  EXPECT_EQ(Notice(), kNotEnoughGold) << "short gold is told first";
}

TEST_F(ShopTest, TheHelpPopupTellsTheProduct) {
  OpenShop();
  Click(P("TileStar/BtnHelp"));
  ASSERT_TRUE(Shown("PopupShopping/PopupHelp"));
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with these words.
  EXPECT_EQ(TextOf("PopupShopping/PopupHelp/Text").rfind("Increases your offensive power", 0), 0u);
  Click("PopupShopping/PopupHelp/BtnClose");
  EXPECT_FALSE(Shown("PopupShopping/PopupHelp"));
}

TEST_F(ShopTest, TheGoldVideoCompletedClosedEarlyAndNotReady) {
  struct Case {
    bool ready;
    bool completes;
    const char* popup;
    int gold;
  };
  OpenShop();
  // A completed video pays 500, from 100 to 600; one closed early pays nothing. The third case
  // would complete if it were played, which shows that readiness is decided first.
  for (const Case& c : {Case{true, true, "PopupCongratulations", 600}, Case{true, false, "PopupSorry", 100},
                        Case{false, true, "PopupNoAds", 100}}) {
    // Put back to 100 for each case, so the reward of the first doesn't count in the later ones.
    DM::SetGoldPlayer(100);
    ads_->rewardedVideoReady = c.ready;
    ads_->rewardedVideoCompletes = c.completes;
    Click(P("WatchVideo/BtnWatch"));
    Frames(2);
    const std::string popup = std::string("PopupShopping/") + c.popup;
    EXPECT_TRUE(Shown(popup)) << c.popup;
    EXPECT_EQ(DM::GetGoldPlayer(), c.gold) << c.popup;
    if (c.gold == 600) {
      EXPECT_EQ(TextOf("Gold/TxtGold"), "600") << "the menu's gold follows";
    }
    Click(popup + "/BtnOk");
    EXPECT_FALSE(Shown(popup)) << c.popup;
  }
}

TEST_F(ShopTest, TheLivesPopupLeadsToTheShopUnlessTheLivesAreFull) {
  OpenMenu();
  DM::SetLife(5);
  Menu().BtnOnPopUpLife();
  ClickAndWait("PopupLife/BtnShop");
  // The shop opens with a delay, so a check right after the press would pass even if it were on
  // its way.
  RunFor(0.6f);
  EXPECT_TRUE(Shown("PopupLife"));
  EXPECT_FALSE(Shown("PopupShopping"));
  DM::SetLife(2);
  Click("PopupLife/BtnShop");
  EXPECT_FALSE(Shown("PopupLife"));
  // With lives missing, the popup goes at once, but the shop needs this time to arrive.
  RunFor(0.8f);
  EXPECT_TRUE(Shown(P("TileLife")));
  // Menu and shop replace each other: the menu is hidden while the shop is open and comes back
  // when it closes.
  EXPECT_FALSE(Shown("Menu"));
  ClickAndWait("PopupShopping/Panel/BtnClose");
  EXPECT_FALSE(Shown("PopupShopping"));
  EXPECT_TRUE(Shown("Menu"));
}

TEST_F(ShopTest, TheBackKeyClosesTheTopmostPopupThenTheShop) {
  OpenShop();
  // Without gold, pressing buy is sure to raise the notice that the first back key then closes.
  DM::SetGoldPlayer(0);
  Click(P("TileShovel/BtnBuy"));
  ASSERT_TRUE(Shown("PopupShopping/PopupNotify"));
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupShopping/PopupNotify"));
  EXPECT_TRUE(Shown("PopupShopping"));
  Click(P("TileRemoveAds/BtnBuy"));
  ASSERT_TRUE(Shown("PopupShop"));
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupShop"));
  EXPECT_TRUE(Shown("PopupShopping"));
  PressKey(Key::Escape);
  // The popups vanish with the key press, but the shop itself takes a moment to close.
  RunFor(0.3f);
  EXPECT_FALSE(Shown("PopupShopping"));
  EXPECT_TRUE(Shown("Menu"));
}

// The skin and theme bought here are the ones the next battle shows.
class ShopArtTest : public ShopTest {
 protected:
  void SetUp() override {
    useBuildPacks = true;
    ShopTest::SetUp();
  }
  // Expects the shop to be open: it closes the shop and goes through the selection to the first
  // map. A few frames then let the battle scene load.
  void StartFirstMap() {
    ClickAndWait("PopupShopping/Panel/BtnClose");
    ClickAndWait("Menu/Entries/BtnPlay");
    Click(StageButton(1));
    Click(MapButton(0));
    Frames(4);
    ASSERT_EQ(ActiveScene(), kScenePlayName);
  }
};

TEST_F(ShopArtTest, TheLaserSkinFromTheSelectionsBuyButtonIsInUseInTheNextBattle) {
  OpenMenu();
  // One gold short of the 20000 asked, to try the refusal before the purchase.
  DM::SetGoldPlayer(19999);
  ClickAndWait("Menu/Entries/BtnPlay");
  Click("SelectStage/TankSkin/BuyLaser");
  // The selection's buy button leaves that screen and opens the shop on its tanks page after a
  // delay.
  RunFor(0.8f);
  ASSERT_TRUE(Shown(std::string(kTanks) + "TankLaser"));
  EXPECT_FALSE(Shown("SelectStage"));
  EXPECT_EQ(TextOf(std::string(kTanks) + "TankLaser/BtnBuy/TxtCost"), "20000");
  Click(std::string(kTanks) + "TankLaser/BtnBuy");
  EXPECT_EQ(Notice(), kNotEnoughGold);
  EXPECT_FALSE(DM::BuyTankLaser());
  Click("PopupShopping/PopupNotify/BtnOk");

  DM::SetGoldPlayer(20000);
  Click(std::string(kTanks) + "TankLaser/BtnBuy");
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_TRUE(DM::BuyTankLaser());
  // Buying also puts the skin to use, so no separate press on the use button is needed before the
  // battle.
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 1);
  EXPECT_FALSE(Shown(std::string(kTanks) + "TankLaser/BtnBuy"));
  EXPECT_EQ(TextOf(std::string(kTanks) + "TankLaser/BtnUse/Text"), "IN USE");
  EXPECT_EQ(TextOf(std::string(kTanks) + "TankDefault/BtnUse/Text"), "USE");
  EXPECT_EQ(MinusTexts("-20000"), 1);

  StartFirstMap();
  auto* player = engine().FindObjectOfType<GRIVPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->TankType(), GRIVTankType::TANK_PLAYER_LASER);
}

TEST_F(ShopArtTest, ABoughtThemeIsSelectedAtOnceAndIsTheNextBattlesBackground) {
  OpenMenu();
  // Pays for one theme exactly: the grass theme takes all 1000, so the second theme tried below
  // must be refused.
  DM::SetGoldPlayer(1000);
  ClickAndWait("Menu/BtnShop");
  Click("PopupShopping/Panel/TabTHEMES");
  ASSERT_TRUE(Shown(std::string(kThemes) + "ThemeGrass"));
  EXPECT_TRUE(Shown(std::string(kThemes) + "ThemeDefault/Frame")) << "the default theme is in use";
  Click(std::string(kThemes) + "ThemeGrass/BtnBuy");
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
  EXPECT_TRUE(DM::BuyBGGrass());
  EXPECT_EQ(DM::IndexBG(), 1);
  EXPECT_TRUE(Shown(std::string(kThemes) + "ThemeGrass/Frame"));
  EXPECT_FALSE(Shown(std::string(kThemes) + "ThemeDefault/Frame"));
  EXPECT_TRUE(Shown(std::string(kThemes) + "ThemeGrass/BtnUse")) << "owned: no price";
  EXPECT_FALSE(Shown(std::string(kThemes) + "ThemeGrass/BtnBuy"));
  Click(std::string(kThemes) + "ThemeBrow/BtnBuy");
  EXPECT_EQ(Notice(), kNotEnoughGold);
  Click("PopupShopping/PopupNotify/BtnOk");

  StartFirstMap();
  auto* background = engine().FindObjectOfType<GRIVBGChange>();
  ASSERT_NE(background, nullptr);
  // Read from the sprite the battle really shows, so the choice has to travel from the shop
  // through the profile into the other scene.
  EXPECT_EQ(background->gameObject().GetComponent<SpriteRenderer>()->sprite().name, "bg_grass");
}

// A purchase under way makes every further request wait for its answer.
TEST_F(ShopTest, ASecondPurchaseWhileOneIsPendingIsIgnored) {
  OpenShop();
  // Holds the store's answer back until FinishPurchase, which keeps the first purchase pending
  // through the presses that follow.
  purchases_->holdPurchase = true;
  Click(P("TileRemoveAds/BtnBuy"));
  ASSERT_TRUE(Shown("PopupShop"));
  Click("PopupShop/BtnAgain");
  EXPECT_FALSE(Shown("PopupShop"));
  Click(P("TileRemoveAds/BtnBuy"));
  Click("PopupShop/BtnAgain");
  // The same two presses were made twice, yet the store has counted a single request.
  EXPECT_EQ(purchases_->Count(Request::Buy), 1);
  purchases_->FinishPurchase(Outcome::Bought);
  Frames(2);
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"), "You have purchase successfully!\nNo more ads right now.");
  EXPECT_TRUE(DM::getRemoveAds());
}

// From the moment a request goes to the store until its answer, the menu is dimmed with a waiting notice
// that takes every tap and the back key; the answer's popup then shows with the dimmer gone.
TEST_F(ShopTest, TheMenuWaitsDimmedWhileTheStoreHasARequest) {
  constexpr const char* kWaiting = "BackGroundWatting";
  OpenShop();
  EXPECT_FALSE(Shown(kWaiting));
  // A restoration (nothing to restore: it fails at the next frame, so it is asked for without one).
  engine().FindObjectOfType<GRIVIAPManager>()->OnClickRestore();
  EXPECT_TRUE(Shown(kWaiting));
  Frames(2);
  EXPECT_FALSE(Shown(kWaiting));
  EXPECT_TRUE(Shown("PopupShop/BtnAgain"));
  Click("PopupShop/BtnNo");

  purchases_->holdPurchase = true;
  // The successful outcome has to come last: once the product is owned its buy button is disabled,
  // and a further round could not start.
  for (const Outcome outcome : {Outcome::Failed, Outcome::Cancelled, Outcome::Bought}) {
    Click(P("TileRemoveAds/BtnBuy"));
    Click("PopupShop/BtnAgain");
    ASSERT_TRUE(Shown(kWaiting));
    EXPECT_EQ(TextOf("BackGroundWatting/Text"), "Please wait...");
    Click("PopupShopping/Panel/BtnClose");
    PressKey(Key::Escape);
    // Time enough for the shop to close, had the tap or the key got through.
    RunFor(0.3f);
    EXPECT_TRUE(Shown("PopupShopping")) << "neither the tap nor the back key reached the shop";
    purchases_->FinishPurchase(outcome);
    Frames(2);
    EXPECT_FALSE(Shown(kWaiting));
    const bool bought = outcome == Outcome::Bought;
    // Success offers a button to leave, while failure and cancelling alike offer to try again.
    EXPECT_EQ(Shown("PopupShop/BtnSuccess"), bought);
    EXPECT_EQ(Shown("PopupShop/BtnAgain"), !bought);
    EXPECT_EQ(DM::getRemoveAds(), bought);
    Click(bought ? "PopupShop/BtnSuccess" : "PopupShop/BtnNo");
    ASSERT_FALSE(Shown("PopupShop"));
  }

  // Going to the shop from the lives popup puts the dimmer away.
  Menu().ShowPopupWatting(true);
  Menu().BtnGoShopItemNonLife();
  RunFor(0.3f);
  EXPECT_FALSE(Shown(kWaiting));
}

TEST_F(ShopTest, AFailedPurchaseOffersAgainWhichAsksTheStoreOnceMore) {
  OpenShop();
  // Sets the answer the scripted store gives to the next purchase; it is changed below before the
  // second try.
  purchases_->purchaseOutcome = Outcome::Cancelled;
  Click(P("TileRemoveAds/BtnBuy"));
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"), "Do you want to remove ads with $2?");
  EXPECT_EQ(TextOf("PopupShop/Panel/Title"), "REMOVE ADS");
  EXPECT_FALSE(Shown("PopupShop/BtnSuccess"));
  Click("PopupShop/BtnAgain");
  Frames(2);
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"),
            "Something wrong, IAP proccess not complete.\nPlease check your network or your payment or "
            "something else... and try again!");
  EXPECT_TRUE(Shown("PopupShop/BtnAgain"));
  EXPECT_TRUE(Shown("PopupShop/BtnNo"));
  EXPECT_FALSE(DM::getRemoveAds());
  purchases_->purchaseOutcome = Outcome::Bought;
  Click("PopupShop/BtnAgain");
  Frames(2);
  // Trying again sends a new request and doesn't reuse the failed one.
  EXPECT_EQ(purchases_->Count(Request::Buy), 2);
  EXPECT_TRUE(DM::getRemoveAds());
  EXPECT_TRUE(Shown("PopupShop/BtnSuccess"));
  EXPECT_FALSE(Shown("PopupShop/BtnAgain"));
  Click("PopupShop/BtnSuccess");
  EXPECT_FALSE(Shown("PopupShop"));
  // Once the product is owned, its buy button is disabled and the restore button disappears.
  EXPECT_FALSE(Interactable(P("TileRemoveAds/BtnBuy")));
  EXPECT_FALSE(Shown(P("TileRemoveAds/BtnRestore")));
}

TEST_F(ShopTest, RestoreFindsAnOwnedProductAndFailsWithoutOne) {
  OpenShop();
  ASSERT_TRUE(Shown(P("TileRemoveAds/BtnRestore"))) << "reachable while the product is not owned";
  Click(P("TileRemoveAds/BtnRestore"));
  EXPECT_EQ(TextOf("PopupShop/Panel/Title"), "ADS RESTORE");
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"), "Do you want to restore remove ads?");
  // Nothing is owned yet, so this first try has to fail.
  Click("PopupShop/BtnAgain");
  Frames(2);
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"),
            "Something wrong, restore proccess not complete.\nPlease check your network or your payment or "
            "something else... and try again!");
  // Now the store knows the product, and the same popup's button succeeds without being opened
  // anew.
  purchases_->owned.insert("RemoveAds");
  Click("PopupShop/BtnAgain");
  Frames(2);
  EXPECT_EQ(TextOf("PopupShop/TxtDescription"), "You have restore successfully!\nNo more ads right now.");
  EXPECT_TRUE(DM::getRemoveAds());
  EXPECT_FALSE(Interactable("Menu/BtnRemoveAds"));
}

// The store may forget a receipt (a reinstall, a broken receipt file): what was paid for stays.
TEST_F(ShopTest, AStoreReportingTheProductNotOwnedNeverTurnsAPaidFlagOff) {
  // The profile says paid while the scripted store's list of owned products is empty, which is the
  // contradiction under test.
  DM::setRemoveAds(true);
  OpenMenu();
  Frames(2);
  // Proves that the store was really asked; without this the flag might have survived merely
  // because nobody checked it.
  EXPECT_EQ(purchases_->Count(Request::Initialize), 1);
  EXPECT_TRUE(DM::getRemoveAds());
  EXPECT_FALSE(Interactable("Menu/BtnRemoveAds"));
}

class LocalStoreShopTest : public ShopTest {
 protected:
  void SetUp() override {
    localStore = true;
    ShopTest::SetUp();
  }
  void Confirm(bool yes) {
    // The dialog must be open already: both branches below follow its pointer.
    ASSERT_NE(local_->dialog(), nullptr);
    Click(yes ? local_->dialog()->confirmButton()->gameObject()
              : local_->dialog()->cancelButton()->gameObject());
    Frames(2);
  }
  // Runs the built program on this test's data folder as a separate process and returns its
  // status, 0 for success. Without ORVELLO_BUILD_DIR it is looked for in the current directory;
  // its output is thrown away.
  int ProfileReset() {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    const std::string command = "'" + std::string(build ? build : ".") + "/orvello' --data-dir '" +
                                folder().string() + "' profile reset --yes >/dev/null 2>&1";
    return std::system(command.c_str());
  }
};

TEST_F(LocalStoreShopTest, RemoveAdsBoughtEndsInterstitialsAndComesBackFromTheReceiptsAfterAProfileReset) {
  OpenShop();
  Click(P("TileRemoveAds/BtnBuy"));
  Click("PopupShop/BtnAgain");
  ASSERT_NE(local_->dialog(), nullptr);
  EXPECT_EQ(local_->dialog()->productText()->text, "Remove Ads");
  EXPECT_EQ(local_->dialog()->priceText()->text, "$2");
  PressKey(Key::Escape);  // the back key cancels
  Frames(1);
  EXPECT_EQ(local_->dialog(), nullptr);
  // Cancelling in the store's dialog and a failed purchase end in the same popup, so the next
  // press can ask again.
  EXPECT_TRUE(Shown("PopupShop/BtnAgain")) << "cancelled: the fail popup";
  EXPECT_FALSE(DM::getRemoveAds());
  Click("PopupShop/BtnAgain");
  Confirm(true);
  EXPECT_TRUE(Shown("PopupShop/BtnSuccess"));
  EXPECT_TRUE(DM::getRemoveAds());
  Click("PopupShop/BtnSuccess");
  EXPECT_FALSE(Interactable("Menu/BtnRemoveAds"));

  // Reopened, the tile is disabled with its price dimmed.
  ClickAndWait("PopupShopping/Panel/BtnClose");
  ClickAndWait("Menu/BtnShop");
  EXPECT_FALSE(Interactable(P("TileRemoveAds/BtnBuy")));
  // An alpha of 100 out of 255 is about 0.392; the small tolerance allows for rounding.
  EXPECT_NEAR(Ui(P("TileRemoveAds/TxtPrice")).GetComponent<Text>()->color().a, 100.0f / 255.0f, 1e-4);
  EXPECT_EQ(TextOf(P("TileRemoveAds/TxtPrice")), "2$");

  // No interstitial after a battle.
  ClickAndWait("PopupShopping/Panel/BtnClose");
  ClickAndWait("Menu/Entries/BtnPlay");
  Click(StageButton(1));
  Click(MapButton(0));
  Frames(4);
  ASSERT_EQ(ActiveScene(), kScenePlayName);
  Frames(2);
  auto* match = engine().FindObjectOfType<GRIVGamePlayManager>();
  ASSERT_NE(match, nullptr);
  match->BackMenu();
  Frames(6);
  // The match has been left by BackMenu and the frames for the scene change have passed, so an
  // advertisement would have been recorded by now.
  EXPECT_TRUE(ads_->shown.empty());
  EXPECT_NE(ActiveScene(), kScenePlayName);

  // The next start after a profile reset: the store's receipts bring the flag back.
  TearDown();
  ASSERT_EQ(ProfileReset(), 0);
  SetUp();
  OpenMenu();
  // Checked before any further frame: the flag is gone with the profile, and two frames later the
  // store's answer has set it again.
  EXPECT_FALSE(DM::getRemoveAds()) << "the reset profile";
  Frames(2);
  EXPECT_TRUE(DM::getRemoveAds());
  EXPECT_FALSE(Interactable("Menu/BtnRemoveAds"));
}

// The local store's own dialog lies above the dimmer and takes the answer.
TEST_F(LocalStoreShopTest, TheStoresDialogIsUsableAboveTheDimmer) {
  OpenShop();
  Click(P("TileRemoveAds/BtnBuy"));
  Click("PopupShop/BtnAgain");
  Frames(1);
  ASSERT_TRUE(Shown("BackGroundWatting"));
  // Answers by clicking the dialog's own button, so this would fail if the dimmer lay on top and
  // took the tap.
  Confirm(true);
  EXPECT_FALSE(Shown("BackGroundWatting"));
  EXPECT_TRUE(Shown("PopupShop/BtnSuccess"));
  EXPECT_TRUE(DM::getRemoveAds());
}

TEST_F(LocalStoreShopTest, OfflineThePurchaseFailsWithoutAsking) {
  OpenShop();
  // Switched off once the shop is open, so it is the purchase request itself that meets the
  // missing network.
  Device::SetOfflineForRun(true);
  Click(P("TileRemoveAds/BtnBuy"));
  Click("PopupShop/BtnAgain");
  Frames(2);
  EXPECT_EQ(local_->dialog(), nullptr);
  EXPECT_TRUE(Shown("PopupShop/BtnAgain"));
  EXPECT_FALSE(DM::getRemoveAds());
}

// Every page and popup of the shop on 16:9 and 4:3 screens, drawn from the build's packs; with
// ORVELLO_SHOT_DIR set, each picture is also written there as a PNG.
TEST_F(ShopArtTest, EveryPageAndPopupIsDrawnOnWideAndSquareScreens) {
  // One picture to take: `open` leads from the items page to the view, and `shown` is the path
  // that must be visible afterwards.
  struct Shot {
    const char* name;
    std::function<void()> open;
    const char* shown;
  };
  const auto product = [this](const char* tile) {
    return [this, tile] { Click(P(std::string(tile) + "/BtnBuy")); };
  };
  // The shots run in this order and share one profile, so earlier ones prepare later ones. Of the
  // 300 gold at the start the shield takes 200, and the 100 left can't pay the 500 for the helper,
  // which raises the gold notice.
  const std::vector<Shot> shots = {
      {"products", [] {}, "PopupShopping/Panel/PageProducts"},
      {"tanks", [this] { Click("PopupShopping/Panel/TabTANKS"); }, "PopupShopping/Panel/PageTanks"},
      {"themes", [this] { Click("PopupShopping/Panel/TabTHEMES"); }, "PopupShopping/Panel/PageThemes"},
      {"minus", product("TileShield"), "PopupShopping/Panel/PageProducts"},
      {"help", [this] { Click(P("TileShovel/BtnHelp")); }, "PopupShopping/PopupHelp"},
      {"notice-gold", product("TileHelper"), "PopupShopping/PopupNotify"},
      {"notice-life",
       [this] {
         DM::SetGoldPlayer(1000);  // enough gold, but the lives are full
         Click(P("TileLife/BtnBuy"));
         EXPECT_EQ(Notice(), kLifeFull);
         // Back to the 100 gold that the shots before it had left.
         DM::SetGoldPlayer(100);
       },
       "PopupShopping/PopupNotify"},
      {"video-congratulations",
       [this] {
         Click(P("WatchVideo/BtnWatch"));
         Frames(2);
       },
       "PopupShopping/PopupCongratulations"},
      {"video-sorry",
       [this] {
         // Stays set for the shots that follow; the next one makes the video unavailable
         // altogether.
         ads_->rewardedVideoCompletes = false;
         Click(P("WatchVideo/BtnWatch"));
         Frames(2);
       },
       "PopupShopping/PopupSorry"},
      {"video-none",
       [this] {
         ads_->rewardedVideoReady = false;
         Click(P("WatchVideo/BtnWatch"));
       },
       "PopupShopping/PopupNoAds"},
      {"iap-confirm", product("TileRemoveAds"), "PopupShop"},
      {"iap-restore", [this] { Click(P("TileRemoveAds/BtnRestore")); }, "PopupShop"},
      {"iap-fail",
       [this] {
         purchases_->purchaseOutcome = Outcome::Failed;
         Click(P("TileRemoveAds/BtnBuy"));
         Click("PopupShop/BtnAgain");
         Frames(2);
       },
       "PopupShop"},
      {"iap-restore-fail",
       [this] {
         Click(P("TileRemoveAds/BtnRestore"));
         Click("PopupShop/BtnAgain");
         Frames(2);
       },
       "PopupShop"},
      {"iap-success",
       [this] {
         Click(P("TileRemoveAds/BtnBuy"));
         Click("PopupShop/BtnAgain");
         Frames(2);
       },
       "PopupShop"},
      {"iap-restore-success",
       [this] {
         // Makes the product known to the store just before the restoration asks for it.
         purchases_->owned.insert("RemoveAds");
         Click(P("TileRemoveAds/BtnRestore"));
         Click("PopupShop/BtnAgain");
         Frames(2);
       },
       "PopupShop"},
      {"products-owned",
       [this] {
         // Leaves the shop and enters it again, so the page is shown as a player with the product
         // would find it.
         ClickAndWait("PopupShopping/Panel/BtnClose");
         ClickAndWait("Menu/BtnShop");
       },
       "PopupShopping/Panel/PageProducts"},
  };
  AtWideAndSquareScreens([&](int w) {
    // Each screen shape repeats the whole sequence, so each starts from a fresh profile with the
    // same gold and full lives.
    StartFresh();
    OpenMenu();
    DM::SetGoldPlayer(300);
    DM::SetLife(5);
    ClickAndWait("Menu/BtnShop");
    for (const Shot& shot : shots) {
      for (const char* popup :
           {"PopupShopping/PopupNotify", "PopupShopping/PopupHelp", "PopupShopping/PopupCongratulations",
            "PopupShopping/PopupSorry", "PopupShopping/PopupNoAds", "PopupShop"})
        Ui(popup).SetActive(false);
      // Back to the items page, where the product buttons pressed by the following shots lie.
      Click("PopupShopping/Panel/TabITEMS");
      shot.open();
      RunFor(0.2f);  // the shake settles; the "-N" is on its way
      EXPECT_TRUE(Shown(shot.shown)) << shot.name << " " << w;
      Shoot(shot.name);
    }
  });
}

TEST_F(ShopArtTest, TheWaitingDimmerOnWideAndSquareScreens) {
  AtWideAndSquareScreens([&](int) {
    OpenShop();
    purchases_->holdPurchase = true;
    Click(P("TileRemoveAds/BtnBuy"));
    Click("PopupShop/BtnAgain");
    ASSERT_TRUE(Shown("BackGroundWatting"));
    RunFor(0.3f);
    Shoot("waiting");
    // Answers the held request, so that no purchase is still pending when the next screen shape
    // begins.
    purchases_->FinishPurchase(Outcome::Cancelled);
  });
}

class LocalStoreArtTest : public LocalStoreShopTest {
 protected:
  void SetUp() override {
    // The packs are chosen here and the local store in the parent SetUp, so both flags are set
    // before the services are added.
    useBuildPacks = true;
    LocalStoreShopTest::SetUp();
  }
};

TEST_F(LocalStoreArtTest, TheConfirmationDialogOnWideAndSquareScreens) {
  AtWideAndSquareScreens([&](int) {
    OpenShop();
    Click(P("TileRemoveAds/BtnBuy"));
    Click("PopupShop/BtnAgain");
    ASSERT_NE(local_->dialog(), nullptr);
    Frames(1);
    Shoot("store-dialog");
    // Declines, which closes the dialog before the next screen shape opens its own.
    Confirm(false);
  });
}

}  // namespace
}  // namespace orv
