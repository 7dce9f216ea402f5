/*
 * Checks how IOManager turns names into scrambled store keys, caches values in front of the store
 * and takes over profiles written under the older key form. Tests go through io() for the cached
 * view and through store() for what the settings store itself holds. Restart() begins a new run,
 * which loses whatever was only cached, so a value read after it must have been saved. The last
 * test covers the WebConfig values, whose BuildID is part of every new-form key.
 */
#include "backend/IOManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend/WebConfig.h"
#include "platform/storage/Settings.h"
#include "profile/GRIVProfileKeys.h"
#include "support/ProfileFixture.h"

namespace orv {
namespace {

class IOManagerTest : public test::ProfileFixture {
 protected:
  // Asks for the instance on each call, so a test that calls Restart() does not keep a reference
  // from the run before.
  IOManager& io() { return IOManager::Instance(); }
};

// Each unit is XORed with the key's unit at the same place, and the key repeats when it is
// shorter. With key "13", 'K' ^ '1' is 0x4b ^ 0x31 = 7a and 'E' ^ '3' is 0x45 ^ 0x33 = 76.
TEST(IOManagerScrambling, XorsEachCharacterUnitWithTheKeyAsHex) {
  // 13 characters, scrambled with the length alone, as before the backend client starts.
  EXPECT_EQ(IOManager::EncryptKey("13", "KEY_ITEM_STAR"), "7a3bc5a9b5af0ead1c8802973e");
  // This key has 21 characters and the name 13, so only "com.kestrin.o" is used: 'K' ^ 'c' = 28 at
  // the start, 'R' ^ 'o' = 3d at the end.
  EXPECT_EQ(IOManager::EncryptKey("com.kestrin.orvello13", "KEY_ITEM_STAR"), "2815d403daeae0c44726a1020c");
  // Units are UTF-16: é ^ 'a' = 0x88, and U+4E2D ^ 'b' = 0x4e4f takes four digits.
  EXPECT_EQ(IOManager::EncryptKey("ab", "é中"), "884e4f");
  EXPECT_EQ(IOManager::EncryptKey("13", ""), "");
}

// The scrambling key is the store identifier followed by the length of the name, 13 or 15 here. If
// the identifier changed when the client starts, values saved earlier would no longer be found
// under their names.
TEST_F(IOManagerTest, ANameScramblesAlikeBeforeAndAfterTheClientStarts) {
  const std::string storeId = WebConfig::Instance().BuildID();
  ASSERT_FALSE(storeId.empty());
  EXPECT_EQ(io().ParseKey("KEY_ITEM_STAR"), IOManager::EncryptKey(storeId + "13", "KEY_ITEM_STAR"));

  WebConfig::Instance().InitPhoneInfos();  // the backend client starts
  EXPECT_EQ(WebConfig::Instance().BuildID(), storeId);
  EXPECT_EQ(io().ParseKey("KEY_GOLD_PLAYER"), IOManager::EncryptKey(storeId + "15", "KEY_GOLD_PLAYER"));

  Restart();  // a new run in which the client starts first
  WebConfig::Instance().InitPhoneInfos();
  EXPECT_EQ(io().ParseKey("KEY_ITEM_STAR"), IOManager::EncryptKey(storeId + "13", "KEY_ITEM_STAR"));
}

// The store in tests/backend/data was written by the build before this form: the desktop game after one
// autoplay match, every key scrambled with its length alone.
TEST_F(IOManagerTest, AProfileOfEarlierBuildsReadsBackWholeAndMovesOver) {
  // The connection is closed before its file is replaced; Restart() then opens the copied profile.
  Settings::Close();
  std::filesystem::copy_file(std::filesystem::path(ORVELLO_TEST_DATA_DIR) / "profile-length-only-keys.db",
                             storeFile(), std::filesystem::copy_options::overwrite_existing);
  Restart();
  struct Stored {
    std::string name;
    bool integer;
    int number;
    std::string text;
  };
  std::vector<Stored> stored;
  for (const ProfileKey& key : GRIVProfileKeys::All()) {
    if (key.value == ProfileValue::PlainInt || key.value == ProfileValue::PlainInt64Text) continue;
    // An empty identifier leaves only the length as the key, which is the old form.
    const std::string old = IOManager::ScrambledName("", key.name);
    if (!store().HasKey(old)) continue;
    const bool integer = key.value == ProfileValue::Int || key.value == ProfileValue::Bool;
    // The expected values are taken straight from the store before io() reads these names, because
    // a read through io() can remove the old entry. Both getters run, but only the one matching
    // the key's kind is compared later.
    stored.push_back({std::string(key.name), integer, store().GetInt(old, -7), store().GetString(old, "?")});
  }
  // Without this floor, an empty list would let every loop below pass.
  ASSERT_GE(stored.size(), 50u);
  const auto readsBack = [&] {
    for (const Stored& s : stored) {
      if (s.integer) {
        EXPECT_EQ(io().GetInt(s.name, -1), s.number) << s.name;
      } else {
        EXPECT_EQ(io().GetString(s.name, "absent"), s.text) << s.name;
      }
    }
  };
  readsBack();
  EXPECT_EQ(io().GetString("KEY_HIGH_SCORE_PLAYER_HISTORY", ""), "800");
  EXPECT_EQ(io().GetInt("KEY_ITEM_SHOVEL", 0), 3);

  io().SaveAll();
  Restart();
  // After the save and a new run, each value must exist under its new key alone, so the second
  // readsBack() cannot be served from old entries.
  for (const Stored& s : stored) {
    EXPECT_FALSE(store().HasKey(IOManager::ScrambledName("", s.name))) << s.name << " left in the old form";
    EXPECT_TRUE(store().HasKey(io().ParseKey(s.name))) << s.name;
  }
  readsBack();
}

// With 10 under the old key and 20 under the new one, the read gives 20 and also drops the old
// entry from the store, with no SaveAll() needed.
TEST_F(IOManagerTest, AValueUnderTheNewFormWinsOverAnOldOne) {
  store().SetInt(IOManager::ScrambledName("", "KEY_GOLD_PLAYER"), 10);
  store().SetInt(IOManager::ScrambledName(WebConfig::Instance().BuildID(), "KEY_GOLD_PLAYER"), 20);
  EXPECT_EQ(io().GetInt("KEY_GOLD_PLAYER", 0), 20);
  EXPECT_FALSE(store().HasKey(IOManager::ScrambledName("", "KEY_GOLD_PLAYER")));
}

TEST_F(IOManagerTest, AReadCachesItsDefaultAndTheNextSaveStoresIt) {
  EXPECT_EQ(io().GetInt("KEY_NEW", 5), 5);
  EXPECT_EQ(io().GetString("KEY_TEXT", "abc"), "abc");
  const std::string key = io().ParseKey("KEY_NEW");
  EXPECT_FALSE(store().HasKey(key));
  // HasKey() counts a cached default as present, although the store does not hold the key yet.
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

  // A write with true saves everything cached so far, not just its own key, so KEY_CACHED survives
  // along with KEY_SAVED.
  io().Set("KEY_CACHED", 2, false);
  io().Set("KEY_SAVED", "x", true);
  Restart();
  EXPECT_EQ(io().GetInt("KEY_CACHED", 0), 2);
  EXPECT_EQ(io().GetString("KEY_SAVED", ""), "x");
}

TEST_F(IOManagerTest, BoolsAreTheIntegersOneAndZero) {
  io().Set("KEY_FLAG", true, true);
  EXPECT_EQ(io().GetInt("KEY_FLAG", 7), 1);
  // Written past IOManager, 42 shows that a stored integer other than 1 can also read as true.
  store().SetInt(io().ParseKey("KEY_OTHER"), 42);
  EXPECT_TRUE(io().GetBool("KEY_OTHER", false));
  EXPECT_FALSE(io().GetBool("KEY_ABSENT", false));
}

// KEY_A is in the store and KEY_B only in the cache; both deletes report true. The save and
// restart then show that KEY_A does not come back.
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

// The records are filled when the manager is created, so both values go into the store before the
// first io() call. They use the length-only keys, which creation must therefore accept too.
TEST_F(IOManagerTest, CreationLoadsThePlayerAndRobotRecords) {
  store().SetString(IOManager::EncryptKey("15", "KEY_PLAYER_NAME"), "Ana");
  store().SetInt(IOManager::EncryptKey("23", "KEY_ROBOT_08_NAME_INDEX"), 6);
  EXPECT_EQ(io().Player()._NAME, "Ana");
  EXPECT_EQ(io().Robot(8)._NAME, 6);
  // These spellings are part of the stored names; correcting one would make the record look under
  // a different key.
  EXPECT_EQ(io().Robot(8)._KEY_AVATAR, "KEY_ROBOT_08_AVARTAR_INDEX");
  EXPECT_EQ(io().Robot(1)._KEY_CHIP, "KEY_ROBOT_01_CHI");
  EXPECT_EQ(io().Robot(3)._NAME_INDEX, -1);
  // Their reads cached defaults, which the next save stores.
  io().SaveAll();
  EXPECT_TRUE(store().HasKey(io().ParseKey("KEY_ROBOT_03_AVARTAR_INDEX")));
  EXPECT_TRUE(store().HasKey(io().ParseKey("KEY_PLAYER_CHIP")));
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
  // The store identifier is known from the start, for the key scrambling; the device texts come later.
  EXPECT_EQ(config.BuildID(), "com.kestrin.orvello");
  EXPECT_EQ(config.DevideID(), "");

  config.InitPhoneInfos();
  EXPECT_EQ(config.BuildID(), "com.kestrin.orvello");
  EXPECT_EQ(config.DevideID().size(), 40u);
  EXPECT_EQ(config.DeviceInfo(), config.BuildID() + "|" + config.AppVersion() + "|" + config.DeviceVersion() +
                                     "|" + config.DevideID());
}

}  // namespace
}  // namespace orv
