/*
 * Checks what the menu does on arrival and how its entries, popups and switches answer clicks.
 * Much of it depends on profile values, so a test writes them before OpenMenu, which stands for
 * one arrival, and then reads both the screen and the profile. Restart followed by OpenMenu plays
 * a later launch on the same profile, while StartFresh begins a new case without the old values.
 * Button sounds are counted between two calls of ButtonSounds, so the call before a click clears
 * the earlier ones.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "backend/IOManager.h"
#include "match/ScenePlay.h"
#include "menus/GRIVGameMenuManager.h"
#include "menus/GRIVPopupRatting.h"
#include "menus/GRIVSelectStageLevel.h"
#include "menus/SceneMenu.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVProfileKeys.h"
#include "support/FakeDevice.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class MainMenuTest : public test::MenuFixture {
 protected:
  // The path must name the label itself, as children aren't searched. The type is written
  // orv::Text because this function's name hides it inside the class.
  std::string Text(std::string_view path) { return Ui(path).GetComponent<orv::Text>()->text; }
};

TEST_F(MainMenuTest, TheFirstLaunchIsSetUpOnceAndEveryArrivalResetsTheRunCounters) {
  OpenMenu();
  EXPECT_TRUE(IOManager::Instance().HasKey(GRIVProfileKeys::FirstPlayGame.name));
  EXPECT_EQ(DM::GetGoldPlayer(), 500);
  EXPECT_EQ(Text("Gold/TxtGold"), "500");
  EXPECT_EQ(DM::GetAmountItemShovel(), 3);
  EXPECT_EQ(DM::GetAmountItemShield(), 3);
  EXPECT_EQ(DM::GetAmountItemStar(), 3);
  EXPECT_EQ(DM::GetAmountItemHelper(), 1);
  EXPECT_TRUE(DM::Sound());
  EXPECT_TRUE(DM::Music());

  // A later launch after some play: only the run counters go back.
  DM::SetGoldPlayer(120);
  // Values unlike those of the first launch (500 gold, three shovels, sound on), so a set-up that
  // ran again would show.
  DM::SetAmountItemShovel(0);
  DM::SetSound(false);
  DM::SetLifePlayer(4);
  DM::SetScoreNow(900);
  DM::SetTempIndex(7);
  Restart();
  OpenMenu();
  EXPECT_EQ(DM::GetGoldPlayer(), 120);
  EXPECT_EQ(DM::GetAmountItemShovel(), 0);
  EXPECT_FALSE(DM::Sound());
  // The counters of a run start over: lives go from 4 to 2, the score from 900 to 0 and the index
  // from 7 to 0.
  EXPECT_EQ(DM::LifePlayer(), 2);
  EXPECT_EQ(DM::ScoreNow(), 0);
  EXPECT_EQ(DM::TempIndex(), 0);
}

TEST_F(MainMenuTest, EveryTenthWinAsksForARating) {
  struct Case {
    int wins;
    bool asked;
    int after;
  };
  // Ten wins bring the popup up and set the count back to 0, so the next ten count afresh. Nine
  // change nothing, and -1 marks a player who is no longer asked.
  for (const Case& c : {Case{10, true, 0}, Case{9, false, 9}, Case{-1, false, -1}}) {
    StartFresh();
    // Written between the fresh start and the opening, because the count is looked at on arrival.
    DM::setWinGame(c.wins);
    OpenMenu();
    RunFor(0.3f);
    EXPECT_EQ(Shown("PopupRatting"), c.asked) << c.wins;
    EXPECT_EQ(Shown("Menu"), !c.asked) << c.wins;
    EXPECT_EQ(DM::getWinGame(), c.after) << c.wins;
  }
}

TEST_F(MainMenuTest, TheRatingAnswers) {
  // The fake device notes the pages it is told to open, so no real browser starts.
  auto& device = test::UseFakeDevice();
  DM::setWinGame(10);
  OpenMenu();
  RunFor(0.3f);
  // The arrival had already set the count to 0, and "later" leaves it there, so the question can
  // come back after ten more wins.
  ClickAndWait("PopupRatting/BtnLater");
  EXPECT_FALSE(Shown("PopupRatting"));
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_EQ(DM::getWinGame(), 0);
  EXPECT_TRUE(device.opened.empty());

  ClickAndWait("Menu/Entries/BtnRate");
  ClickAndWait("PopupRatting/BtnRateNow");
  EXPECT_EQ(DM::getWinGame(), -1) << "never asked again";
  // The whole list is compared: a second opening, or one from the earlier "later", would fail
  // here.
  EXPECT_EQ(device.opened, std::vector<std::string>{GRIVPopupRatting::StorePage()});
  EXPECT_EQ(GRIVPopupRatting::StorePage(), "https://play.google.com/store/apps/details?id=com.example.test");
  ClickAndWait("Menu/Entries/BtnRate");
  ClickAndWait("PopupRatting/BtnLater");
  EXPECT_EQ(DM::getWinGame(), -1) << "\"later\" keeps a refusal";

  // No browser: the address shows instead of nothing.
  EXPECT_FALSE(Shown("PopupStorePage"));
  // From here the fake reports that no browser started, which leads to the popup with the address.
  device.browserStarts = false;
  ClickAndWait("Menu/Entries/BtnRate");
  ClickAndWait("PopupRatting/BtnRateNow");
  ASSERT_TRUE(Shown("PopupStorePage"));
  EXPECT_EQ(Text("PopupStorePage/Text"),
            "No browser could be started.\nThe store page is at\n" + GRIVPopupRatting::StorePage());
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupStorePage"));
}

TEST_F(MainMenuTest, BackFromABattleReopensTheStageOrTheStrip) {
  DM::SetIsLoadBackGame(true);
  DM::SetIsModePlay(static_cast<int>(ModePlay::Classic));
  DM::SetIndexStage(4);
  // Two frames are enough here: the return opens its screen directly, without the panel delay. The
  // flag is used up, so the next arrival is an ordinary one.
  OpenMenu();
  EXPECT_FALSE(DM::IsLoadBackGame());
  EXPECT_FALSE(Shown("Menu"));
  EXPECT_TRUE(Shown("SelectStage/StageMap_4"));
  EXPECT_FALSE(Shown("SelectStage/Modes"));

  StartFresh();
  DM::SetIsLoadBackGame(true);
  // In this mode the stored stage 4 isn't opened; the player lands on the list of modes.
  DM::SetIsModePlay(static_cast<int>(ModePlay::MapNice));
  DM::SetIndexStage(4);
  OpenMenu();
  EXPECT_TRUE(Shown("SelectStage/Modes"));
  EXPECT_FALSE(Shown("SelectStage/StageMap_4"));
}

TEST_F(MainMenuTest, AMoveToTheNextStageWaitsForTheRatingPopupToClose) {
  DM::SetMoveMapGame(true);
  // The stage is stored from zero and the buttons count from one: after stage 0, the next one is
  // StageButton(2), which gets the attention flag below.
  DM::SetLevelStageGame(0);
  OpenMenu();
  RunFor(0.3f);
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_FALSE(Shown("SelectStage"));
  // The move is still pending at this point: the selection stays hidden while isRating holds.
  EXPECT_TRUE(Menu().isRating());

  DM::SetIsPlayGameShowRating(false);  // a match was played in this run
  ClickAndWait("Menu/Entries/BtnRate");
  ClickAndWait("PopupRatting/BtnLater");
  RunFor(0.1f);
  EXPECT_TRUE(Shown("SelectStage/Modes"));
  // The request is cleared once carried out, so it doesn't repeat.
  EXPECT_FALSE(DM::GetMoveMapGame());
  EXPECT_TRUE(StageButton(2).GetComponent<Animator>()->GetBool(GRIVSelectStageLevel::kAttention));
}

TEST_F(MainMenuTest, NoLifeLeftShowsTheLivesPopupOnArrival) {
  DM::SetLife(0);
  OpenMenu();
  EXPECT_TRUE(Shown("PopupLife"));
  EXPECT_EQ(Text("PopupLife/TxtNotify"), "Not enough life!");
  EXPECT_EQ(Text("PopupLife/TxtLife"), "0/5");
  EXPECT_EQ(Text("PopupLife/TxtTime"), "15:00");
  ButtonSounds();
  // This popup closes within the frame of the click, so no wait is needed.
  Click("PopupLife/BtnClose");
  EXPECT_FALSE(Shown("PopupLife"));
  EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(MainMenuTest, PanelsChangeAfterTheirDelayWithTheButtonSoundAndOnePressAtATime) {
  OpenMenu();
  ButtonSounds();
  Click("Menu/Entries/BtnSetting");
  // The second click comes one frame after the first, well within the delay, so it must neither
  // sound nor start another change.
  Click("Menu/Entries/BtnSetting");
  EXPECT_FALSE(Shown("PopupSetting")) << "not before the panel delay";
  EXPECT_TRUE(Menu().isDelay());
  RunFor(0.25f);
  EXPECT_TRUE(Shown("PopupSetting"));
  EXPECT_FALSE(Shown("Menu"));
  EXPECT_EQ(ButtonSounds(), 1) << "the second press was ignored";
  EXPECT_EQ(Ui("Menu/Entries/TankCursor").transform().localPosition().y, GRIVGameMenuManager::kCursorSetting);

  ClickAndWait("PopupSetting/BtnClose");
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_FALSE(Menu().isDelay());
  // Reading the count also clears it, so this is the close button's sound alone; the 2 at the end
  // stands for the play and back presses.
  EXPECT_EQ(ButtonSounds(), 1);
  ClickAndWait("Menu/Entries/BtnPlay");
  EXPECT_TRUE(Shown("SelectStage/Modes"));
  EXPECT_EQ(Ui("Menu/Entries/TankCursor").transform().localPosition().y, GRIVGameMenuManager::kCursorStage);
  ClickAndWait("SelectStage/Modes/BtnBack");
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_EQ(ButtonSounds(), 2);
}

TEST_F(MainMenuTest, TheSettingsShowAndFlipTheSwitches) {
  OpenMenu();
  // Set after the arrival, which leaves sound and music on in a fresh profile, and before the
  // popup opens and shows the state.
  DM::SetMusic(false);
  ClickAndWait("Menu/Entries/BtnSetting");
  EXPECT_EQ(Text("PopupSetting/Sound/State"), "ON");
  EXPECT_TRUE(Shown("PopupSetting/Sound/Switch/On"));
  EXPECT_FALSE(Shown("PopupSetting/Sound/Switch/Off"));
  EXPECT_EQ(Text("PopupSetting/Music/State"), "OFF");
  EXPECT_FALSE(Shown("PopupSetting/Music/Switch/On"));
  EXPECT_TRUE(Shown("PopupSetting/Music/Switch/Off"));

  ButtonSounds();
  // The switch takes effect before its sound would play: turning sound off gives 0 sounds, turning
  // it on again gives 1.
  Click("PopupSetting/Sound/Switch");
  EXPECT_FALSE(DM::Sound());
  EXPECT_EQ(Text("PopupSetting/Sound/State"), "OFF");
  EXPECT_EQ(ButtonSounds(), 0) << "switching the sound off is silent";
  Click("PopupSetting/Sound/Switch");
  EXPECT_TRUE(DM::Sound());
  EXPECT_EQ(ButtonSounds(), 1);
  Click("PopupSetting/Music/Switch");
  EXPECT_TRUE(DM::Music());
  EXPECT_EQ(Text("PopupSetting/Music/State"), "ON");
  EXPECT_TRUE(Shown("PopupSetting/Music/Switch/On"));
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting) {
  OpenMenu();
  PressKey(Key::Escape);
  EXPECT_TRUE(Shown("PopupQuitGame"));
  Click("PopupQuitGame/BtnStay");
  EXPECT_FALSE(Shown("PopupQuitGame"));
  EXPECT_FALSE(engine().quitRequested());
  // Asking again after "stay" shows that the first answer left the menu able to ask.
  PressKey(Key::Escape);
  Click("PopupQuitGame/BtnQuit");
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MainMenuTest, WithoutABackKeyThePlatformNeverAsks) {
  // The same Escape press is sent as in the test above; only this setting differs, so it alone
  // keeps the question away.
  engine().GetSystem<InputSystem>()->hasBackKey = false;
  OpenMenu();
  PressKey(Key::Escape);
  EXPECT_FALSE(Shown("PopupQuitGame"));
}

TEST_F(MainMenuTest, EveryCornerEntryIsEnabled) {
  OpenMenu();
  for (const char* path : {"Menu/BtnLeaderBoard", "Menu/BtnMoreGame", "Menu/BtnShop", "Menu/BtnRemoveAds"})
    EXPECT_TRUE(Ui(path).GetComponent<Button>()->interactable()) << path;
}

}  // namespace
}  // namespace orv
