#include "backend/IOManager.h"

#include <gtest/gtest.h>

#include "backend/WebConfig.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

class IOManagerTest : public test::ProfileFixture {
 protected:
  IOManager& io() { return IOManager::Instance(); }
};

TEST(IOManagerScrambling, XorsEachCharacterUnitWithTheKeyAsHex) {
  // 13 characters, scrambled with the length alone, as before the backend client starts.
  EXPECT_EQ(IOManager::EncryptKey("13", "KEY_ITEM_STAR"), "7a76686c7867747e6e60657263");
  EXPECT_EQ(IOManager::EncryptKey("com.kestrin.orvello13", "KEY_ITEM_STAR"), "282a3471223136392d3a3a6f3d");
  // Units are UTF-16: é ^ 'a' = 0x88, and U+4E2D ^ 'b' = 0x4e4f takes four digits.
  EXPECT_EQ(IOManager::EncryptKey("ab", "é中"), "884e4f");
  EXPECT_EQ(IOManager::EncryptKey("13", ""), "");
}

TEST_F(IOManagerTest, ANameKeepsTheFormOfItsFirstUseForTheRun) {
  const std::string early = io().ParseKey("KEY_ITEM_STAR");
  EXPECT_EQ(early, IOManager::EncryptKey("13", "KEY_ITEM_STAR"));

  WebConfig::Instance().InitPhoneInfos();  // the backend client starts
  const std::string storeId = WebConfig::Instance().BuildID();
  ASSERT_FALSE(storeId.empty());
  EXPECT_EQ(io().ParseKey("KEY_ITEM_STAR"), early);
  EXPECT_EQ(io().ParseKey("KEY_GOLD_PLAYER"), IOManager::EncryptKey(storeId + "15", "KEY_GOLD_PLAYER"));

  Restart();  // a new run scrambles with the length again until the client starts
  EXPECT_EQ(io().ParseKey("KEY_GOLD_PLAYER"), IOManager::EncryptKey("15", "KEY_GOLD_PLAYER"));
}

TEST_F(IOManagerTest, AReadCachesItsDefaultAndTheNextSaveStoresIt) {
  EXPECT_EQ(io().GetInt("KEY_NEW", 5), 5);
  EXPECT_EQ(io().GetString("KEY_TEXT", "abc"), "abc");
  const std::string key = io().ParseKey("KEY_NEW");
  EXPECT_FALSE(store().HasKey(key));
  EXPECT_TRUE(io().HasKey("KEY_NEW"));
  EXPECT_EQ(io().GetInt("KEY_NEW", 9), 5);  // the cached value, not the new default
  io().SaveAll();
  Restart();
  EXPECT_EQ(store().GetInt(key, 0), 5);
  EXPECT_EQ(store().GetString(io().ParseKey("KEY_TEXT"), ""), "abc");
}

TEST_F(IOManagerTest, ACachedWriteIsLostUnlessALaterWriteSaves) {
  io().Set("KEY_LOST", 1, false);
  Restart();
  EXPECT_EQ(io().GetInt("KEY_LOST", 0), 0);

  io().Set("KEY_CACHED", 2, false);
  io().Set("KEY_SAVED", "x", true);
  Restart();
  EXPECT_EQ(io().GetInt("KEY_CACHED", 0), 2);
  EXPECT_EQ(io().GetString("KEY_SAVED", ""), "x");
}

TEST_F(IOManagerTest, BoolsAreTheIntegersOneAndZero) {
  io().Set("KEY_FLAG", true, true);
  EXPECT_EQ(io().GetInt("KEY_FLAG", 7), 1);
  store().SetInt(io().ParseKey("KEY_OTHER"), 42);
  EXPECT_TRUE(io().GetBool("KEY_OTHER", false));
  EXPECT_FALSE(io().GetBool("KEY_ABSENT", false));
}

TEST_F(IOManagerTest, DeleteReportsWhetherTheKeyWasAnywhere) {
  io().Set("KEY_A", 1, true);
  io().Set("KEY_B", "b", false);
  EXPECT_TRUE(io().Delete("KEY_A"));
  EXPECT_TRUE(io().Delete("KEY_B"));
  EXPECT_FALSE(io().Delete("KEY_A"));
  EXPECT_FALSE(io().HasKey("KEY_A"));
  io().SaveAll();
  Restart();
  EXPECT_FALSE(io().HasKey("KEY_A"));
}

TEST_F(IOManagerTest, CreationLoadsThePlayerAndRobotRecords) {
  store().SetString(IOManager::EncryptKey("15", "KEY_PLAYER_NAME"), "Ana");
  store().SetInt(IOManager::EncryptKey("23", "KEY_ROBOT_08_NAME_INDEX"), 6);
  EXPECT_EQ(io().Player()._NAME, "Ana");
  EXPECT_EQ(io().Robot(8)._NAME, 6);
  EXPECT_EQ(io().Robot(8)._KEY_AVATAR, "KEY_ROBOT_08_AVARTAR_INDEX");
  EXPECT_EQ(io().Robot(1)._KEY_CHIP, "KEY_ROBOT_01_CHI");
  EXPECT_EQ(io().Robot(3)._NAME_INDEX, -1);
  // Their reads cached defaults, which the next save stores.
  io().SaveAll();
  EXPECT_TRUE(store().HasKey(IOManager::EncryptKey("26", "KEY_ROBOT_03_AVARTAR_INDEX")));
  EXPECT_TRUE(store().HasKey(IOManager::EncryptKey("15", "KEY_PLAYER_CHIP")));
}

TEST_F(IOManagerTest, WebConfigHoldsItsFixedValuesAndTheDeviceTexts) {
  WebConfig& config = WebConfig::Instance();
  EXPECT_TRUE(config.WsAPI().starts_with("https://"));
  EXPECT_TRUE(config.WsAPI().ends_with("/dmob/"));
  EXPECT_EQ(config.Partner(), "KESTRIN");
  EXPECT_EQ(config.VersionCode(), 1);
  EXPECT_EQ(config.VersionGame(), 1);
  EXPECT_EQ(config.Platform(), 0);
  EXPECT_EQ(config.Lang(), "vi");
  EXPECT_EQ(config.VersionName(), "v1.0");
  EXPECT_EQ(config.BuildID(), "");
  EXPECT_EQ(config.DevideID(), "");

  config.InitPhoneInfos();
  EXPECT_EQ(config.BuildID(), "com.kestrin.orvello");
  EXPECT_EQ(config.DevideID().size(), 40u);
  EXPECT_EQ(config.DeviceInfo(), config.BuildID() + "|" + config.AppVersion() + "|" + config.DeviceVersion() +
                                     "|" + config.DevideID());
}

}  // namespace
}  // namespace orv
