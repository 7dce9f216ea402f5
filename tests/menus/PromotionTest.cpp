/*
 * Drives the menu's promoted-game button, its popup and the more-games panel against scripted HTTP
 * answers and a fake device. ServeList scripts the two JSON replies and one picture per game, the
 * menu requests them when it is shown, and the tests read back the current tag, the picture's
 * width and the links the device was asked to open. A list fetched during one showing is used from
 * the next one on, so tests that need the button visible open the menu twice.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "backend/GRIVWebService.h"
#include "backend/WebConfig.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVShowGameOther.h"
#include "menus/MenuFixture.h"
#include "menus/SceneMenu.h"
#include "platform/codec/Png.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/ui/Text.h"
#include "support/FakeDevice.h"

namespace orv {
namespace {

using json = nlohmann::json;

// Encodes an image whose width is its mark: a test recognises the picture on screen by the width
// of its sprite's rect. The height of 8 is the same for all.
std::string Picture(int width) {
  const auto bytes = Png::Encode(RgbaImage(width, 8));
  return {bytes.begin(), bytes.end()};
}

// The menu with a scripted backend: the promotion list names the given games, each with a picture.
class PromotionTest : public test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    device = &test::UseFakeDevice();
    http = &engine().AddSystem<ScriptedHttpClient>();
    // ServeList scripts its answers as AppInfo and PromoteList directly behind this address, so
    // the trailing slash is part of it.
    WebConfig::UseAddressForRun("http://promo.test/dmob/");
  }

  // Game i gets a picture i + 2 pixels wide, so the first is 2 and the second 3. With no games,
  // Items is still sent as an empty array, because items starts as json::array() and not as null.
  void ServeList(const std::vector<std::pair<std::string, std::string>>& games) {
    const json wrapper = {
        {"Result", 1}, {"Code", 1}, {"Token", "t"}, {"GameName", "Orvello-KESTRIN"}, {"DevName", "KESTRIN"}};
    // Both replies copy the same wrapper and differ in Data alone: an empty object here, the Items
    // array in the list.
    json info = wrapper;
    info["Data"] = json::object();
    json items = json::array();
    for (std::size_t i = 0; i < games.size(); ++i) {
      const std::string image = "http://promo.test/img/" + std::to_string(i);
      items.push_back({{"GameName", games[i].first},
                       {"LinkImage", image},
                       {"LinkAndroid", games[i].second},
                       {"Description", "About " + games[i].first}});
      http->ScriptBody(image, Picture(static_cast<int>(i) + 2));
    }
    json list = wrapper;
    list["Data"] = {{"Items", items}};
    http->ScriptBody("http://promo.test/dmob/AppInfo", info.dump());
    http->ScriptBody("http://promo.test/dmob/PromoteList", list.dump());
  }

  // The menu shown a second time in the run, once the first showing fetched the list.
  void OpenMenuTwice() {
    OpenMenu();
    RunFor(0.5f);
    OpenMenu();
  }

  GRIVShowGameOther& Show() { return *Menu()._showGameOther; }
  bool ButtonShown() { return Ui("BtnShowGameOther").activeSelf(); }
  std::string TextOf(std::string_view path) { return Ui(path).GetComponent<Text>()->text; }

  test::FakeDeviceInfo* device = nullptr;
  ScriptedHttpClient* http = nullptr;
};

TEST_F(PromotionTest, TheFirstShowingStaysHiddenALaterOneCyclesEvery4Point8Seconds) {
  ServeList({{"Alpha", "https://example.org/alpha"}, {"Beta", "https://example.org/beta"}});
  OpenMenu();
  RunFor(0.5f);
  // Both games have arrived by now, yet the button stays hidden for the rest of this showing.
  EXPECT_EQ(WebConfig::Instance().PromoteDic.size(), 2u);
  EXPECT_FALSE(ButtonShown());

  OpenMenu();
  Frames(2);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(Show().TagGame(), "Alpha");
  EXPECT_EQ(Show().Showing().rect.w, 2);
  // After 4.7 s the first game is still shown; 0.2 s more passes the 4.8 s mark and brings the
  // second. Another 4.8 s wraps round to the first.
  RunFor(4.7f);
  EXPECT_EQ(Show().TagGame(), "Alpha");
  RunFor(0.2f);
  EXPECT_EQ(Show().TagGame(), "Beta");
  EXPECT_EQ(Show().Showing().rect.w, 3);
  RunFor(4.8f);
  EXPECT_EQ(Show().TagGame(), "Alpha");
  // The pictures the client holds are shown again; nothing is downloaded a second time.
  EXPECT_EQ(http->RequestsStartingWith("http://promo.test/img/"), 2u);
}

TEST_F(PromotionTest, AListOfOneGameShowsItAndAnEmptyListNothing) {
  ServeList({{"Solo", "https://example.org/solo"}});
  OpenMenuTwice();
  // Ten seconds hold two periods of 4.8 s, so the single game has had to follow itself twice.
  RunFor(10);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(Show().TagGame(), "Solo");

  // The list with Solo must not carry over into the empty case, so the run and the class state are
  // cleared before the new list and address are set.
  StartFresh();
  ForgetClassState();
  ServeList({});
  WebConfig::UseAddressForRun("http://promo.test/dmob/");
  OpenMenuTwice();
  RunFor(6);
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(Show().Tags().empty());
  EXPECT_FALSE(Show().TagGame());
}

TEST_F(PromotionTest, TheButtonHidesWithoutNetworkAndWhilePanelsAreOpen) {
  ServeList({{"Alpha", "https://example.org/alpha"}});
  OpenMenuTwice();
  Frames(1);
  ASSERT_TRUE(ButtonShown());
  device->reachability = NetworkReachability::NotReachable;
  // The button follows the network state at the next frame, and a carrier connection counts as
  // network just as well.
  Frames(1);
  EXPECT_FALSE(ButtonShown());
  device->reachability = NetworkReachability::ViaCarrierDataNetwork;
  Frames(1);
  EXPECT_TRUE(ButtonShown());

  for (const char* open : {"Menu/Entries/BtnSetting", "Menu/Entries/BtnRate", "Menu/Entries/BtnPlay"}) {
    ClickAndWait(open);
    EXPECT_FALSE(ButtonShown()) << open;
    EXPECT_FALSE(Show().FlagShowGameOther) << open;
    // Each panel has its own closing method, picked by the end of the button's path; BtnRate takes
    // the last branch.
    if (std::string(open).ends_with("BtnPlay")) {
      Menu().CloseSelectStage();
    } else if (std::string(open).ends_with("BtnSetting")) {
      Menu().ClosePopupSetting();
    } else {
      Menu().ClosePopupRatting();
    }
    RunFor(0.3f);
    EXPECT_TRUE(ButtonShown()) << open;
  }
  Click("Menu/BtnMoreGame");
  EXPECT_FALSE(ButtonShown());
  Click("PopupMoreGame/BtnClose");
  EXPECT_TRUE(ButtonShown());
}

TEST_F(PromotionTest, ThePopupShowsTheGameAndOpensOnlyWebLinks) {
  ServeList({{"Alpha", "https://example.org/alpha"}, {"Beta", "javascript:alert(1)"}});
  OpenMenuTwice();
  // Called to clear the count, so that the later call reports just the sounds made from here on.
  ButtonSounds();
  Click("BtnShowGameOther");
  EXPECT_TRUE(Shown("PopupPromotion"));
  EXPECT_EQ(TextOf("PopupPromotion/Name"), "Alpha");
  EXPECT_EQ(TextOf("PopupPromotion/Description"), "About Alpha");
  EXPECT_GE(ButtonSounds(), 1);
  Click("PopupPromotion/BtnDownload");
  EXPECT_EQ(device->opened, std::vector<std::string>{"https://example.org/alpha"});
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupPromotion"));

  RunFor(4.8f);
  ASSERT_EQ(Show().TagGame(), "Beta");
  Click("BtnShowGameOther");
  Click("PopupPromotion/BtnDownload");
  // The list of opened links grows over the whole test, so the one entry is still the first
  // game's.
  EXPECT_EQ(device->opened.size(), 1u) << "a javascript: link is not opened";
}

TEST_F(PromotionTest, ThePictureListenerFollowsTheButtonsObject) {
  ServeList({{"Alpha", "https://example.org/alpha"}});
  OpenMenu();
  Frames(1);
  GRIVWebService* client = GRIVWebService::Instance(engine());
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->onResourcePromoteReady.size(), 1u);
  Show().gameObject().SetActive(false);
  // Disabling must remove the listener: if it stayed, enabling the object again would register a
  // second one and the last check would read 2.
  EXPECT_EQ(client->onResourcePromoteReady.size(), 0u);
  Show().gameObject().SetActive(true);
  EXPECT_EQ(client->onResourcePromoteReady.size(), 1u);
}

// Slot 0 shows table rows 0 and 1, slot 1 rows 6 and 2, slot 2 rows 7 and 3, each for 5 s.
TEST_F(PromotionTest, EachMoreGamesSlotChangesEvery5SecondsAndOpensTheGameItShows) {
  OpenMenu();
  Click("Menu/BtnMoreGame");
  ASSERT_TRUE(Shown("PopupMoreGame"));
  const auto expect = [&](const char* slot0, const char* slot1, const char* slot2) {
    EXPECT_EQ(TextOf("PopupMoreGame/Slot0/Name"), slot0);
    EXPECT_EQ(TextOf("PopupMoreGame/Slot1/Name"), slot1);
    EXPECT_EQ(TextOf("PopupMoreGame/Slot2/Name"), slot2);
  };
  expect("Kestrin Sky Raiders", "Frontier Rails", "Reef Runner");
  // Pressed once before and once after the change; the order of the two links at the end shows
  // that each press used the game on display at that moment.
  Click("PopupMoreGame/Slot1/BtnDownload");
  RunFor(4.9f);
  expect("Kestrin Sky Raiders", "Frontier Rails", "Reef Runner");
  RunFor(0.1f);
  expect("Brick Breaker Bay", "Harbor Defense", "Marble Orbit");
  Click("PopupMoreGame/Slot1/BtnDownload");
  RunFor(5);
  expect("Kestrin Sky Raiders", "Frontier Rails", "Reef Runner");
  EXPECT_EQ(device->opened, (std::vector<std::string>{
                                "https://play.google.com/store/apps/details?id=com.kestrin.frontierrails",
                                "https://play.google.com/store/apps/details?id=com.kestrin.harbordefense"}));

  Click("PopupMoreGame/BtnClose");
  EXPECT_FALSE(Shown("PopupMoreGame"));
  EXPECT_FALSE(Menu().isDelay());
  RunFor(2);
  Click("Menu/BtnMoreGame");  // reopened, the slots start again from their first game
  expect("Kestrin Sky Raiders", "Frontier Rails", "Reef Runner");
  PressKey(Key::Escape);  // the back key closes the panel too
  EXPECT_FALSE(Shown("PopupMoreGame"));
  EXPECT_FALSE(Menu().isDelay());
}

}  // namespace
}  // namespace orv
