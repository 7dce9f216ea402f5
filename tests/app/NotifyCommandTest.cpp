#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codec/Png.h"
#include "platform/core/Engine.h"
#include "platform/device/Programs.h"
#include "platform/device/WallClock.h"
#include "platform/files/DataFolderLock.h"
#include "platform/files/Files.h"
#include "platform/notifications/LocalNotifications.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVNotification.h"
#include "support/FakeSystemd.h"
#include "support/PrivateSessionBus.h"
#include "support/ProfileFixture.h"
#include "support/ScopedEnv.h"

namespace orv {
namespace {

using DM = GRIVDataManager;
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kDay = 24 * 3600 * kSecond;
constexpr const char* kDailyNote = "Orvello - Play 4 Fun | Play Orvello game so fun";
constexpr const char* kLivesNote = "Orvello - Play 4 Fun | Life is full, let play some level!";

// `orvello notify --due` as the user's timer runs it: a process of its own, on a data folder whose game has
// quit, with a desktop notification server on a private session bus and a fake service manager.
class NotifyCommandTest : public test::ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    ASSERT_FALSE(bus_.address().empty()) << "dbus-daemon did not start";
    ASSERT_TRUE(server_.ready());
    DM::SetRemindersDefault(true);
  }

  // The game as it quit two days ago: its daily reminder fell due yesterday, the lives one a day before.
  // Then the lives are set on the real clock, which the new process reads too.
  void QuitTwoDaysAgoWithLives(int lives) {
    WallClock::SetSource([] { return WallClock::SystemNowTicks() - 2 * kDay; });
    {
      Engine engine;
      engine.AddSystem<LocalNotifications>(nullptr);
      GRIVNotification::ConfirmNotification(engine);
      GRIVNotification::ConfirmNotifycationAllLife(engine, 1700 * kSecond);
    }
    WallClock::SetSource(nullptr);
    DM::SetLife(lives);
    Restart();
  }

  static std::string BuildDir() {
    const char* build = std::getenv("ORVELLO_BUILD_DIR");
    return build ? build : ".";
  }
  // The command line the timer runs.
  Programs::Result NotifyDue() {
    return Programs::Run({BuildDir() + "/orvello", "notify", "--due", "--data-dir", folder().string()});
  }

  test::PrivateBus bus_;
  test::NotificationServer server_{bus_.address()};
  test::ScopedEnv session_{"DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str()};
  test::FakeSystemd systemd_;
};

TEST_F(NotifyCommandTest, ShowsTheDueDailyReminderButNotTheLivesOneWhileLivesAreMissing) {
  QuitTwoDaysAgoWithLives(3);
  const Programs::Result run = NotifyDue();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "notify: 1 reminder shown, next due in 24 h\n");
  EXPECT_EQ(server_.received(), std::vector<std::string>{kDailyNote});
  // The next daily one is handed to a timer that runs this again on the folder.
  const std::string calls = systemd_.Calls();
  EXPECT_NE(calls.find("systemd-run\n--user\n--collect\n--on-active=86"), std::string::npos) << calls;
  EXPECT_NE(calls.find("\nnotify\n--due\n--data-dir\n" + folder().string() + "\n---\n"), std::string::npos)
      << calls;

  // The schedule was kept: a second run shows nothing, and the lives one, no longer true, is gone.
  EXPECT_EQ(NotifyDue().output, "notify: 0 reminders shown, next due in 24 h\n");
  EXPECT_EQ(server_.received().size(), 1u);
}

TEST_F(NotifyCommandTest, ShowsTheLivesReminderWhenTheLivesAreFull) {
  QuitTwoDaysAgoWithLives(5);
  const Programs::Result run = NotifyDue();
  EXPECT_EQ(run.output, "notify: 2 reminders shown, next due in 24 h\n");
  EXPECT_EQ(server_.received(), (std::vector<std::string>{kDailyNote, kLivesNote}));
  // Both carry the game's own pictures, files the build made beside the game: the small icon as the note's
  // app icon, the large one as its picture.
  const std::string icons = BuildDir() + "/icons/";
  const std::string pictures = icons + "icon_1.png | " + icons + "icon_0.png";
  EXPECT_EQ(server_.pictures(), (std::vector<std::string>{pictures, pictures}));
  for (const char* icon : {"icon_0.png", "icon_1.png"}) {
    const auto bytes = Files::ReadAllBytes(icons + icon);
    const auto picture = bytes ? Png::Decode(*bytes) : std::nullopt;
    EXPECT_TRUE(picture && picture->width >= 64) << icon;
  }
}

TEST_F(NotifyCommandTest, WithAGameOnTheFolderItShowsNothing) {
  QuitTwoDaysAgoWithLives(5);
  std::string why;
  const auto game = DataFolderLock::TryAcquire(folder(), why);
  ASSERT_NE(game, nullptr) << why;
  const Programs::Result run = NotifyDue();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "notify: a game runs on this data folder and shows its reminders itself\n");
  EXPECT_TRUE(server_.received().empty());
  EXPECT_EQ(systemd_.Calls(), "");
}

}  // namespace
}  // namespace orv
