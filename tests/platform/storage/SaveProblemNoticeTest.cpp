/*
 * Checks the on-screen notice about settings that cannot be saved. Each test installs a store in
 * Settings, then asks for the notice, which is judged by the object returned and by whether it
 * stays active as engine time runs.
 */
#include "platform/storage/SaveProblemNotice.h"

#include <fstream>

#include "platform/core/FindPart.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

class SaveProblemNoticeTest : public test::EngineTest {
 protected:
  // Closes the store before the folder member is destroyed.
  void TearDown() override { Settings::Close(); }
  test::TempFolder folder;
};

TEST_F(SaveProblemNoticeTest, AStoreThatCannotSaveIsToldOnScreenForTenSeconds) {
  // A regular file where the store's folder should be: no store file can be made.
  std::ofstream(folder / "not-a-folder") << "x";
  Settings::Use(SqliteSettingsStore::Open(folder / "not-a-folder" / "settings.db"));
  GameObject* notice = SaveProblemNotice::ShowIfNeeded(engine);
  ASSERT_NE(notice, nullptr);
  const Text* text = FindPart<Text>(*notice, "Band/Text");
  ASSERT_NE(text, nullptr);
  // A search limited to position 0 is a prefix test; the reason after the bracket is left open.
  EXPECT_EQ(text->text.rfind("Progress cannot be saved: " +
                                 (folder / "not-a-folder" / "settings.db").string() + " cannot be used (",
                             0),
            0u)
      << text->text;
  // 9.9 and then 10.1 seconds in total bracket the ten-second limit.
  RunFor(9.9f);
  EXPECT_TRUE(notice->activeSelf());
  RunFor(0.2f);
  EXPECT_FALSE(notice->activeSelf());
}

TEST_F(SaveProblemNoticeTest, AStoreThatSavesShowsNothing) {
  Settings::Use(SqliteSettingsStore::Open(folder / "settings.db"));
  EXPECT_EQ(SaveProblemNotice::ShowIfNeeded(engine), nullptr);
  EXPECT_EQ(engine.Find("SaveProblemNotice"), nullptr);
}

}  // namespace
}  // namespace orv
