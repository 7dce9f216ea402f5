#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "profile/GRIVDataManager.h"
#include "support/KillAtRandom.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

using DM = GRIVDataManager;

class BuyWithGoldTest : public test::ProfileFixture {};

// The laser skin and the themes are cached keys and a life lives beside the local store: bought with gold,
// each must reach the disk with the deduction, before any other save.
TEST_F(BuyWithGoldTest, TheDeductionAndEveryKindOfGrantReachTheDiskInOneSave) {
  DM::SetGoldPlayer(22000);
  DM::SetLife(4);
  ASSERT_TRUE(DM::BuyWithGold(20000, [] {
    DM::SetBuyTankLaser(true);
    DM::SetIndexSkinTankPlayer(1);
  }));
  ASSERT_TRUE(DM::BuyWithGold(1000, [] { DM::SetBuyBGGrass(true); }));
  ASSERT_TRUE(DM::BuyWithGold(500, [] { DM::SetLife(DM::Life() + 1); }));
  ASSERT_TRUE(DM::BuyWithGold(250, [] { DM::SetAmountItemShovel(DM::GetAmountItemShovel() + 1); }));

  Restart();  // nothing else was saved
  EXPECT_EQ(DM::GetGoldPlayer(), 250);
  EXPECT_TRUE(DM::BuyTankLaser());
  EXPECT_EQ(DM::IndexSkinTankPlayer(), 1);
  EXPECT_TRUE(DM::BuyBGGrass());
  EXPECT_EQ(DM::Life(), 5);
  EXPECT_EQ(DM::GetAmountItemShovel(), 4);
}

TEST_F(BuyWithGoldTest, ShortGoldChangesNothingAndGrantsNothing) {
  DM::SetGoldPlayer(249);
  bool granted = false;
  EXPECT_FALSE(DM::BuyWithGold(250, [&] { granted = true; }));
  EXPECT_FALSE(granted);
  EXPECT_EQ(DM::GetGoldPlayer(), 249);
  EXPECT_TRUE(DM::BuyWithGold(249, [&] { granted = true; }));
  EXPECT_TRUE(granted);
  EXPECT_EQ(DM::GetGoldPlayer(), 0);
}

// The buying child: each purchase takes 250 gold for one shovel and one more save slot (a cached key), and
// reports its number once it has returned. It runs until it is killed.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& file, int report) {
  alarm(30);  // never outlive a broken test
  Settings::Use(SqliteSettingsStore::Open(file));
  for (int i = 1;; ++i) {
    DM::BuyWithGold(250, [] {
      DM::SetAmountItemShovel(DM::GetAmountItemShovel() + 1);
      DM::SetNumberSlotSave(DM::NumberSlotSave() + 1);
    });
    if (write(report, &i, sizeof i) != sizeof i) _exit(1);
  }
}

TEST_F(BuyWithGoldTest, AKillAtAnyMomentNeverLeavesGoldTakenWithoutTheItem) {
  constexpr int kStartGold = 250 * 100000;
  std::mt19937 random(19);
  for (int round = 0; round < 30; ++round) {
    StartFresh();
    DM::SetGoldPlayer(kStartGold);
    DM::SetAmountItemShovel(0);
    DM::SetNumberSlotSave(3);
    ForgetClassState();
    Settings::Close();  // the child opens its own connection
    const auto child = test::KillAfterReports([this](int report) { BuyUntilKilled(storeFile(), report); },
                                              static_cast<int>(random() % 40), random, 0);
    ASSERT_TRUE(child.killed) << "round " << round;
    const int lastReported = child.lastReported;

    Restart();
    const int bought = DM::GetAmountItemShovel();
    EXPECT_EQ(DM::GetGoldPlayer(), kStartGold - 250 * bought) << "round " << round;
    EXPECT_EQ(DM::NumberSlotSave(), 3 + bought) << "round " << round;
    // Every purchase that returned was kept; the one under way at the kill, wholly or not at all.
    EXPECT_GE(bought, lastReported) << "round " << round;
    EXPECT_LE(bought, lastReported + 1) << "round " << round;
  }
}

}  // namespace
}  // namespace orv
