/*
 * Tests sign-in, score submission and the leaderboard screen together, from the service call
 * through the stored file to the text of the rows. Results of LogIn and SubmitScore arrive by
 * callback, so the helpers run one frame after each call before looking at them. The fixture's
 * clock gives each submission its own date, which is how the tests tell which of several equal
 * scores was kept. Signing in has to come before submitting or showing the screen; without it both
 * are turned down.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/device/WallClock.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/FakeDevice.h"
#include "support/PresentationTest.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

// Ticks in one day: 86,400 seconds of 10,000,000 ticks each.
constexpr std::int64_t kDay = 864'000'000'000;
// Exactly 739,971 whole days, hence midnight, so that adding days moves the date without touching
// the time of day.
constexpr std::int64_t k22Dec2026 = 639'334'944'000'000'000;

using Names = LeaderboardNames;

// Local game services on a leaderboard file of a temporary folder, a fake device and a wall clock at
// 22 December 2026 that moves one day per submission.
class LocalGameServicesTest : public test::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    render->SetDrawOnlyCaptures(true);
    test::UseFakeDevice();
    WallClock::SetSource([this] { return now_; });
    services = &engine.AddSystem<LocalGameServices>(engine, file());
  }
  void TearDown() override {
    // The clock source captures this fixture, so it must be removed before the fixture is
    // destroyed.
    WallClock::SetSource(nullptr);
    Device::Use(nullptr);
  }
  std::filesystem::path file() const { return folder / LeaderboardStore::kFileName; }

  // The check between the call and the frame pins down that the callback does not run inside LogIn
  // but with the frame that follows.
  void SignIn(GameServices& on) {
    std::optional<bool> signedIn;
    on.LogIn([&](bool success) { signedIn = success; });
    EXPECT_FALSE(signedIn.has_value());
    Frames(1);
    EXPECT_EQ(signedIn, true);
  }
  // If no callback has come after one frame, the result reads as ScoreSubmitFailed, so a lost
  // answer cannot pass for success. The clock moves on even after a refused submission, and the
  // date of a score therefore follows from its position among the calls.
  GameServicesError Submit(std::int64_t score, Names board = Names::leaderboard_score) {
    std::optional<GameServicesError> result;
    services->SubmitScore(score, board, [&](bool, GameServicesError error) { result = error; });
    Frames(1);
    now_ += kDay;
    return result.value_or(GameServicesError::ScoreSubmitFailed);
  }
  // The layout is brought up to date first, because a button's rectangle may be stale or unset on
  // a screen that was just opened. The click goes to the button's centre and is taken up by the
  // next frame.
  void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    services->screen()->gameObject().GetComponent<Canvas>()->UpdateLayout();
    const ScreenRect r = button->gameObject().GetComponent<RectTransform>()->screenRect();
    input->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
    Frames(1);
  }
  // Joins each row into one string, such as "#2 800 24 Dec 2026", with a star after rows marked as
  // the player's own.
  static std::vector<std::string> Lines(const LeaderboardScreen& screen) {
    std::vector<std::string> lines;
    for (const auto& row : screen.rows()) {
      lines.push_back(row.rank + " " + row.value + " " + row.date + (row.own ? " *" : ""));
    }
    return lines;
  }

  test::TempFolder folder;
  std::int64_t now_ = k22Dec2026;
  LocalGameServices* services = nullptr;
};

TEST_F(LocalGameServicesTest, SignInIsNeededOnceAndHoldsAcrossRuns) {
  EXPECT_FALSE(services->IsLoggedIn());
  EXPECT_EQ(Submit(500), GameServicesError::NotLoggedIn);
  services->ShowLeaderboardsUI();
  EXPECT_EQ(services->screen(), nullptr);
  SignIn(*services);
  EXPECT_EQ(Submit(500), GameServicesError::Success);

  // A second service on the same file stands for the next start of the game. It is signed in
  // without a LogIn call because the flag was stored.
  auto& nextRun = engine.AddSystem<LocalGameServices>(engine, file());
  EXPECT_TRUE(nextRun.IsLoggedIn());
  EXPECT_EQ(nextRun.Page(Names::leaderboard_score).best, 500);
}

TEST_F(LocalGameServicesTest, SignInFailsWhereNoLeaderboardFileCanBeKept) {
  // A plain file where the store's folder should be: a folder under the store's own name would be moved
  // aside like any other unusable store file.
  std::ofstream(folder / "blocked") << "x";
  auto& broken = engine.AddSystem<LocalGameServices>(engine, folder / "blocked" / "leaderboards.db");
  std::optional<bool> signedIn;
  broken.LogIn([&](bool success) { signedIn = success; });
  Frames(1);
  EXPECT_EQ(signedIn, false);
  EXPECT_FALSE(broken.IsLoggedIn());
}

// Submitted scores appear ranked on the screen; the tabs switch boards, a submission while the screen is up
// shows at once, and the close button takes the screen away.
TEST_F(LocalGameServicesTest, LeaderboardScreenShowsSubmittedScoresInOrder) {
  SignIn(*services);
  Submit(500);
  Submit(12300);
  Submit(800);
  Submit(500);
  Submit(2, Names::leaderboard_level);
  Submit(4, Names::leaderboard_level);
  services->ShowLeaderboardsUI();
  LeaderboardScreen* screen = services->screen();
  ASSERT_NE(screen, nullptr);
  // The submissions fall on the 22nd to the 25th: 500, 12300, 800 and 500 again. The repeat adds
  // no row and does not move the first 500 from the 22nd. The two stages that follow get the 26th
  // and 27th.
  EXPECT_EQ(Lines(*screen), (std::vector<std::string>{"#1 12,300 23 Dec 2026 *", "#2 800 24 Dec 2026",
                                                      "#3 500 22 Dec 2026"}));
  EXPECT_EQ(screen->bestText(), "Your best: 12,300");

  Click(screen->tabButton(Names::leaderboard_level));
  EXPECT_EQ(screen->board(), Names::leaderboard_level);
  EXPECT_EQ(Lines(*screen), (std::vector<std::string>{"#1 Stage 4 27 Dec 2026 *", "#2 Stage 2 26 Dec 2026"}));
  EXPECT_EQ(screen->bestText(), "Your best: Stage 4");
  // The screen is still open here, so the new best has to reach its rows without reopening it.
  Submit(5, Names::leaderboard_level);
  EXPECT_EQ(screen->rows().front().value, "Stage 5");

  Click(screen->closeButton());
  // The service lets go of the screen in the frame of the click; the object is looked up one frame
  // later, when its removal is through.
  EXPECT_EQ(services->screen(), nullptr);
  Frames(1);
  EXPECT_EQ(engine.Find("Leaderboards"), nullptr);
}

TEST_F(LocalGameServicesTest, EmptyBoardsSayHowToFillThem) {
  SignIn(*services);
  services->ShowLeaderboardsUI();
  LeaderboardScreen& screen = *services->screen();
  EXPECT_TRUE(screen.rows().empty());
  EXPECT_EQ(screen.bestText(), "Your best: none yet");
  EXPECT_TRUE(screen.gameObject().FindChild("Panel/List/Empty")->activeSelf());
}

TEST_F(LocalGameServicesTest, ScreenFitsEveryScreenShape) {
  SignIn(*services);
  // Twenty different scores fill the list, so that the fit is checked with content and not with an
  // empty panel.
  for (int i = 0; i < 20; ++i) Submit(1000 * i);
  services->ShowLeaderboardsUI();
  LeaderboardScreen& screen = *services->screen();
  Canvas& canvas = *screen.gameObject().GetComponent<Canvas>();
  // Covers 16:9, the narrower 4:3 and the very wide 19.5:9.
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    canvas.UpdateLayout(w, h);
    const ScreenRect panel = screen.panel()->screenRect();
    EXPECT_GE(panel.x, 0);
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.x + panel.w, w);
    EXPECT_LE(panel.y + panel.h, h);
  }
}

TEST(LeaderboardScreenFormat, ValuesAndDates) {
  // Grouping starts at four digits, and the minus sign must not count as one: -45000 becomes
  // "-45,000".
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_score, 0), "0");
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_score, 999), "999");
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_score, 1000), "1,000");
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_score, 1234567), "1,234,567");
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_score, -45000), "-45,000");
  EXPECT_EQ(LeaderboardScreen::FormatValue(Names::leaderboard_level, 12), "Stage 12");
  // One tick before midnight still belongs to the 22nd, so the date is cut down and not rounded.
  // The next two check the leap day of a century year and tick zero, the first day of year 1.
  EXPECT_EQ(LeaderboardScreen::FormatDate(k22Dec2026 + kDay - 1), "22 Dec 2026");
  EXPECT_EQ(LeaderboardScreen::FormatDate(630'873'792'000'000'000), "29 Feb 2000");
  EXPECT_EQ(LeaderboardScreen::FormatDate(0), "1 Jan 1");
}

}  // namespace
}  // namespace orv
