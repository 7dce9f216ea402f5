/*
 * Runs the life text, its countdown and the popup message in a small engine together with the
 * service that gives lives back. Tests change the profile or the clock, run a frame and read the
 * texts, so they cover the whole way from stored lives to the screen. The wall clock moves only
 * through AdvanceSeconds, while Frame() merely lets the components update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVLifeTextControl.h"
#include "profile/TankPnlNotifyLife.h"
#include "services/GRIVSpawnLife.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The life display and the lives popup's message on a canvas, with the regenerating service running.
class LifeDisplayTest : public test::ProfileFixture {
 protected:
  // The store has to be ready first, because the components read the profile as soon as they wake.
  // The frame at the end lets them write their first texts.
  void SetUp() override {
    ProfileFixture::SetUp();
    engine = std::make_unique<Engine>();
    Build();
    Frame();
  }
  // As a scene builder makes them: fields set before the components wake.
  void Build() {
    Engine::BuildScope scope(*engine);
    engine->CreateObject("GRIVSpawnLife").AddComponent<GRIVSpawnLife>();
    GameObject& root = UiBuilder::CreateCanvas(*engine, "Canvas").gameObject();
    display = &root.AddComponent<GRIVLifeTextControl>();
    display->_txtLife = UiBuilder::CreateText(root, "TxtLife", "", 30, {0, 1}, {}, {100, 40});
    display->_txtTime = UiBuilder::CreateText(root, "TxtTime", "", 30, {0, 1}, {}, {100, 40});
    popup = &UiBuilder::CreateRect(root, "PopupLife", {0.5f, 0.5f}, {}, {400, 300}).gameObject();
    // The popup is switched off before its component is added, so the component first becomes
    // active in popupText().
    popup->SetActive(false);
    popup->AddComponent<TankPnlNotifyLife>()._txtNotify =
        UiBuilder::CreateText(*popup, "Txt", "", 30, {}, {}, {});
  }
  void TearDown() override {
    // Taken down in reverse order: the components go while the profile they use is still there.
    engine.reset();
    ProfileFixture::TearDown();
  }
  void Frame() { engine->Frame(1.0f / 60); }
  std::string life() const { return display->_txtLife->text; }
  bool countdownShown() const { return display->_txtTime->gameObject().activeSelf(); }
  std::string countdown() const { return display->_txtTime->text; }
  // Switching the popup on makes it write its message for the current lives. It is switched off
  // again so that the next call gets a new message.
  std::string popupText() {
    popup->SetActive(true);
    const std::string text = popup->GetComponent<TankPnlNotifyLife>()->_txtNotify->text;
    popup->SetActive(false);
    return text;
  }

  std::unique_ptr<Engine> engine;
  GRIVLifeTextControl* display = nullptr;
  GameObject* popup = nullptr;
};

TEST_F(LifeDisplayTest, AFreshInstallShowsFullLivesInWhiteWithoutACountdown) {
  EXPECT_EQ(life(), "5/5");
  EXPECT_EQ(display->_txtLife->color(), kWhite);
  EXPECT_FALSE(countdownShown());
  EXPECT_EQ(popupText(), "Life is full!");
}

TEST_F(LifeDisplayTest, ASpentLifeCountsDownFifteenMinutesAndComesBackAfterThem) {
  DM::SetLife(4);
  Frame();
  EXPECT_EQ(life(), "4/5");
  EXPECT_TRUE(countdownShown());
  EXPECT_EQ(countdown(), "15:00");
  EXPECT_EQ(popupText(), "Not enough life!");

  // The countdown reaches 00:00 at 900 seconds, but the life needs more than that, so for one
  // second the display shows zero with four lives.
  AdvanceSeconds(900);
  Frame();
  EXPECT_EQ(countdown(), "00:00");
  EXPECT_EQ(DM::Life(), 4) << "a life comes back only after more than 900 s";
  AdvanceSeconds(1);
  Frame();
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::TimeRecruitTicks(), 0);
  // Another frame before the texts are checked, so the test does not depend on whether display or
  // service updates first within a frame.
  Frame();
  EXPECT_EQ(life(), "5/5");
  EXPECT_FALSE(countdownShown());
}

TEST_F(LifeDisplayTest, WholePeriodsComeBackAtOnceAndTheRemainderKeepsCounting) {
  DM::SetLife(2);
  // SetLife has just started the timer at the current time, so the start is moved back afterwards.
  // 2000 seconds give two lives and leave 200, and 900 - 200 = 700 seconds is the 11:40 shown
  // below.
  DM::SetTimeRecruitTicks(now() - 2000 * DM::TicksInSecond);
  Frame();
  EXPECT_EQ(DM::Life(), 4);
  EXPECT_EQ(DM::TimeRecruitTicks(), now() - 200 * DM::TicksInSecond);
  Frame();
  EXPECT_EQ(life(), "4/5");
  EXPECT_EQ(countdown(), "11:40");
}

TEST_F(LifeDisplayTest, OneLifeOrNoneShowsRedAndAClockSetBackShowsAFullPeriod) {
  // Red starts at one life; two are still white.
  for (const auto& [lives, colour] : {std::pair{2, kWhite}, std::pair{1, kRed}, std::pair{0, kRed}}) {
    DM::SetLife(lives);
    Frame();
    EXPECT_EQ(life(), std::to_string(lives) + "/5");
    EXPECT_EQ(display->_txtLife->color(), colour) << lives;
  }
  // The timer start now lies an hour in the future. Plain subtraction would show 75:00, so the
  // countdown is held at one full period, and no life is given.
  AdvanceSeconds(-3600);
  Frame();
  EXPECT_EQ(countdown(), "15:00");
  EXPECT_EQ(DM::Life(), 0);
}

}  // namespace
}  // namespace orv
