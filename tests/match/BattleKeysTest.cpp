#include <gtest/gtest.h>

#include <string>

#include "combat/GRIVBulletManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVUsedItem.h"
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

}  // namespace
}  // namespace orv::test
