/*
 * Drives a running battle with simulated key presses and checks what reaches the gun, the item
 * buttons, the pause panel and the controls hint. Key bindings and profile values are written
 * before StartBattle, so the battle comes up with them. Press then runs whole frames around the
 * key change, and the expectations read the state the battle has reached after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVUsedItem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "profile/GameOptions.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;
using O = GameOptions;

class BattleKeysTest : public MatchFixture {
 protected:
  // One frame held and one frame released, so the battle sees both the press and the release
  // before the caller checks anything.
  void Press(orv::Key key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
  static std::string KeyLabel(const Ref<Button>& button) {
    return button->gameObject().FindChild("TxtKey")->GetComponent<Text>()->text;
  }
};

TEST_F(BattleKeysTest, ARemappedFireKeyFiresAndTheKeyItReplacedNoLongerDoes) {
  O::SetKey(O::Action::Fire, orv::Key::F);
  StartBattle(TestMap());
  StopWaves();
  // The old key goes first, while nothing is in flight. After F, its bullet could still be flying
  // and hide whether Space fired.
  Press(orv::Key::Space);
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 0u);
  Press(orv::Key::F);
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 1u);
}

TEST_F(BattleKeysTest, TheItemButtonsShowTheirKeysAndTheKeysPressThem) {
  D::SetAmountItemShield(2);
  O::SetKey(O::Action::Item4, orv::Key::H);
  StartBattle(TestMap());
  StopWaves();
  GRIVUsedItem& items = ItemButtons();
  EXPECT_EQ(KeyLabel(items._btnItemShovel), "1");
  EXPECT_EQ(KeyLabel(items._btnItemShield), "2");
  EXPECT_EQ(KeyLabel(items._btnItemStar), "3");
  EXPECT_EQ(KeyLabel(items._btnItemHelper), "H");
  Press(orv::Key::Num2);
  EXPECT_EQ(D::GetAmountItemShield(), 1);
  // One shield is left, so it is the countdown and not an empty stock that locks the button.
  EXPECT_FALSE(items._btnItemShield->interactable()) << "counting down";
}

TEST_F(BattleKeysTest, WhileThePauseIsOpenTheFireKeyPressesThePanelNotTheGun) {
  StartBattle(TestMap());
  StopWaves();
  Press(orv::Key::Escape);
  Press(orv::Key::Space);  // RESUME has the focus
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 0u);
  EXPECT_FALSE(Match().pnlPause->activeSelf());
}

// The controls hint: over the first battle of a profile only, in the words of the device used last.
class ControlsHintTest : public BattleKeysTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Dereferences the lookup, so call it only while the hint exists; the test asserts that before
  // reading the text.
  GameObject& Hint() { return *engine().Find("PnlControlsHint"); }
  std::string HintText() { return Hint().FindChild("TxtControls")->GetComponent<Text>()->text; }
};

TEST_P(ControlsHintTest, ShowsTheKeysOrThePadUntilAnyKeyAndNeverAgain) {
  const bool pad = GetParam();
  // Sent before the battle starts, with a frame to take it in, so the pad is the device used last
  // when the hint is read.
  if (pad) engine().GetSystem<InputSystem>()->InjectPadButton(orv::PadButton::Y, false);
  Frames(1);
  StartBattle(TestMap());
  StopWaves();
  ASSERT_NE(engine().Find("PnlControlsHint"), nullptr);
  if (pad) {
    EXPECT_EQ(HintText(), "MOVE   left stick\nFIRE   A\nITEMS   the item buttons\nPAUSE   B or Back");
  } else {
    EXPECT_EQ(
        HintText(),
        "MOVE   Up/W   Down/S   Left/A   Right/D\nFIRE   Space / Enter\nITEMS   1  2  3  4\nPAUSE   P / "
        "Pause / Escape");
  }
  // The battle runs under it and its keys work: the first press both fires and dismisses.
  Press(orv::Key::Space);
  // The pad case also presses a keyboard key here, so the hint goes whichever device its words
  // were for.
  EXPECT_EQ(Bullets().BulletsInFlight(Player()), 1u);
  EXPECT_EQ(engine().Find("PnlControlsHint"), nullptr);
  EXPECT_TRUE(D::ControlsHintShown());
}

INSTANTIATE_TEST_SUITE_P(Devices, ControlsHintTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pad" : "Keys"; });

TEST_F(BattleKeysTest, TheControlsHintOfADismissedProfileStaysAway) {
  D::SetControlsHintShown(true);
  StartBattle(TestMap());
  EXPECT_EQ(engine().Find("PnlControlsHint"), nullptr);
}

}  // namespace
}  // namespace orv::test
