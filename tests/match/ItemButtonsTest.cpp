/*
 * Presses the battle's item buttons and follows what a press costs, how long the button stays
 * locked and what unlocks it. Stocks are written to the profile before the battle starts; a press
 * then takes one from the profile, and the button's own labels show the remaining count and the
 * seconds left. Shovel, shield and star share one parameterised cool-down test, while the helper
 * has its own, because its count-down begins only when the helper is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVPlayer.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemHelp.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/Engine.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "support/MatchFixture.h"

namespace orv::test {
namespace {

using D = GRIVDataManager;
using P = BattlefieldPlacement;

class ItemButtonsTest : public MatchFixture {
 protected:
  // Waves are stopped so that no arriving enemy disturbs the long waits of these tests.
  void Start(int level = 1) {
    StartBattle(TestMap(), level);
    StopWaves();
  }
  Button& ButtonOf(ITEM item) {
    GRIVUsedItem& b = ItemButtons();
    switch (item) {
      case ITEM::ITEM_SHOVEL:
        return *b._btnItemShovel;
      case ITEM::ITEM_SHIELD:
        return *b._btnItemShield;
      case ITEM::ITEM_STAR:
        return *b._btnItemStar;
      // The helper is reached through the default branch, so any other item value also yields the
      // helper's button.
      default:
        return *b._btnItemHelper;
    }
  }
  Text& CountDownOf(ITEM item) {
    return *ButtonOf(item).gameObject().FindChild("TxtCountDown")->GetComponent<Text>();
  }
  Text& CountOf(ITEM item) {
    return *ButtonOf(item).gameObject().FindChild("TxtCount")->GetComponent<Text>();
  }
  void Press(ITEM item) { Tap(ButtonOf(item).gameObject()); }
};

struct CoolDownCase {
  const char* name;
  ITEM item;
  int seconds;
  // The profile's setter and getter for this item, which let one test body serve three separate
  // stocks.
  void (*stock)(int);
  int (*stored)();
};

class CoolDown : public ItemButtonsTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDown, APressSpendsOneAndLocksTheButtonWhileItCountsDown) {
  const CoolDownCase& c = GetParam();
  // Stocked before the battle starts, so the count label already reads "X 2" at the first check.
  c.stock(2);
  Start();
  EXPECT_EQ(CountOf(c.item).text, "X 2");
  ASSERT_TRUE(ButtonOf(c.item).interactable());
  Press(c.item);
  EXPECT_EQ(CountOf(c.item).text, "X 1");
  EXPECT_EQ(c.stored(), 1);
  EXPECT_FALSE(ButtonOf(c.item).interactable());
  EXPECT_TRUE(CountDownOf(c.item).gameObject().activeSelf());
  EXPECT_EQ(CountDownOf(c.item).text, std::to_string(c.seconds));
  // Presses while locked do nothing.
  Press(c.item);
  EXPECT_EQ(c.stored(), 1);
  // The zero is shown for a further second before the button opens. For the shovel, 15.5 s after
  // the press the label reads "0" and the button is locked; at 16.1 s the label is hidden and the
  // button works.
  RunFor(static_cast<float>(c.seconds) + 0.5f);
  EXPECT_EQ(CountDownOf(c.item).text, "0");
  EXPECT_FALSE(ButtonOf(c.item).interactable());
  RunFor(0.6f);
  EXPECT_FALSE(CountDownOf(c.item).gameObject().activeSelf());
  EXPECT_TRUE(ButtonOf(c.item).interactable());
  // The last one: the button counts down and then stays locked.
  Press(c.item);
  EXPECT_EQ(c.stored(), 0);
  // 1.2 s past the count is beyond the point where the button opened last time, so what keeps it
  // locked now is the empty stock.
  RunFor(static_cast<float>(c.seconds) + 1.2f);
  EXPECT_FALSE(ButtonOf(c.item).interactable());
}

INSTANTIATE_TEST_SUITE_P(Items, CoolDown,
                         ::testing::Values(CoolDownCase{"Shovel", ITEM::ITEM_SHOVEL, 15,
                                                        D::SetAmountItemShovel, D::GetAmountItemShovel},
                                           CoolDownCase{"Shield", ITEM::ITEM_SHIELD, 10,
                                                        D::SetAmountItemShield, D::GetAmountItemShield},
                                           CoolDownCase{"Star", ITEM::ITEM_STAR, 10, D::SetAmountItemStar,
                                                        D::GetAmountItemStar}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemButtonsTest, WhileThePlayersTankIsAwayTheShovelWorksAndTheShieldCostsNothing) {
  D::SetAmountItemShovel(1);
  D::SetAmountItemShield(1);
  Start();
  // With the tank inactive there is nothing to shield, so the press must neither take from the
  // stock nor lock the button.
  Player().SetActive(false);
  Press(ITEM::ITEM_SHIELD);
  EXPECT_EQ(D::GetAmountItemShield(), 1);
  EXPECT_TRUE(ButtonOf(ITEM::ITEM_SHIELD).interactable());
  EXPECT_EQ(Player().GetComponent<GRIVItem>()->itemShield, 0);
  Press(ITEM::ITEM_SHOVEL);
  EXPECT_EQ(D::GetAmountItemShovel(), 0);
  // The steel tile at this cell is the sign that the shovel took effect without a player's tank on
  // the field.
  EXPECT_TRUE(Map().Layer("Steel")->HasTile({-2, -10}));
}

TEST_F(ItemButtonsTest, TheStarButtonIsLockedAtLevelFourAndUnlocksWhenTheTankDropsToThree) {
  D::SetAmountItemStar(3);
  Start(4);
  EXPECT_FALSE(ButtonOf(ITEM::ITEM_STAR).interactable());
  // One destruction takes the tank from level 4 to 3, which must open the button at once, with no
  // frame run in between.
  Player().GetComponent<GRIVPlayer>()->Destroy();
  EXPECT_EQ(D::GetLevelTankPlayer(), 3);
  EXPECT_TRUE(ButtonOf(ITEM::ITEM_STAR).interactable());
  Press(ITEM::ITEM_STAR);
  // The star lifts the tank from 3 back to 4 and takes the stock from 3 to 2.
  EXPECT_EQ(Player().GetComponent<GRIVPlayer>()->Level(), 4);
  EXPECT_EQ(D::GetAmountItemStar(), 2);
}

TEST_F(ItemButtonsTest, AStarTakenOnTheFieldDoesNotCutTheStarButtonsCoolDownShort) {
  D::SetAmountItemStar(3);
  Start();
  Press(ITEM::ITEM_STAR);
  // A star from the field also changes the tank's level, and that must not reopen a button that is
  // still counting down.
  Take(GRIVActionItemType::ITEM_STAR);
  EXPECT_FALSE(ButtonOf(ITEM::ITEM_STAR).interactable());
  RunFor(GRIVUsedItem::kCoolDown + 1.5f);
  EXPECT_TRUE(ButtonOf(ITEM::ITEM_STAR).interactable());
}

TEST_F(ItemButtonsTest, TheHelperButtonStaysLockedWhileTheHelperLivesAndCountsDownAfterItsEnd) {
  D::SetAmountItemHelper(2);
  Start();
  Press(ITEM::ITEM_HELPER);
  EXPECT_EQ(D::GetAmountItemHelper(), 1);
  EXPECT_FALSE(ButtonOf(ITEM::ITEM_HELPER).interactable());
  // The helper does not appear with the press itself; it is looked up a little over two seconds
  // later.
  RunFor(2.1f);
  GameObject* helper = engine().FindWithTag("TankHelp");
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->name(), "TankHelp");
  EXPECT_TRUE(D::GetIsTankHelper());
  // Far longer than the cool-down, with the count-down label still hidden: while the helper lives
  // the button is locked without counting.
  RunFor(20);
  EXPECT_FALSE(ButtonOf(ITEM::ITEM_HELPER).interactable());
  EXPECT_FALSE(CountDownOf(ITEM::ITEM_HELPER).gameObject().activeSelf());

  // An enemy right above the helper fires at once.
  GameObject& enemy =
      PlaceEnemy(1, {helper->transform().position().x, helper->transform().position().y + 0.7f}, 180);
  Bullets().FireBulletEnemys(enemy, 180);
  RunFor(0.5f);
  ASSERT_FALSE(helper->activeSelf());
  EXPECT_TRUE(CountDownOf(ITEM::ITEM_HELPER).gameObject().activeSelf());
  // Measured from the shot, the button is still locked at 11.0 s and open at 11.6 s. The count
  // starts at the helper's end, somewhere in the first half second.
  RunFor(10.5f);
  EXPECT_FALSE(ButtonOf(ITEM::ITEM_HELPER).interactable());
  RunFor(0.6f);
  EXPECT_TRUE(ButtonOf(ITEM::ITEM_HELPER).interactable());
}

}  // namespace
}  // namespace orv::test
