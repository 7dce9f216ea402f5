/*
 * Connects the game's calls to the leaderboard store and screen. The store, the player id and the
 * sign-in state are each fetched at first need and then cached, which is why const methods change
 * mutable fields. Results go back through Answer, never from inside the call.
 */
#include "platform/gameservices/LocalGameServices.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/WallClock.h"
#include "platform/files/AppFolders.h"

namespace orv {

std::filesystem::path LocalGameServices::DefaultFile() {
  return AppFolders::PersistentData() / LeaderboardStore::kFileName;
}

LocalGameServices::LocalGameServices(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {}

LocalGameServices::~LocalGameServices() = default;

LeaderboardStore* LocalGameServices::Store() const {
  if (!opened_) {
    // Set before opening, so a failed open is not tried again and later calls get nullptr.
    opened_ = true;
    store_ = file_.empty() ? LeaderboardStore::OpenInMemory() : LeaderboardStore::Open(file_);
  }
  return store_.get();
}

const std::string& LocalGameServices::Player() const {
  if (player_.empty()) player_ = Device::Info().UniqueIdentifier();
  return player_;
}

bool LocalGameServices::IsLoggedIn() const {
  if (!signedIn_) {
    const LeaderboardStore* store = Store();
    // A false is cached too, and stays until LogIn succeeds.
    signedIn_ = store && store->IsSignedIn(Player());
  }
  return *signedIn_;
}

void LocalGameServices::LogIn(SignedIn done) {
  // The write happens in the answer, so IsLoggedIn does not change before then.
  Answer([this, done = std::move(done)] {
    LeaderboardStore* store = Store();
    const bool success = store && store->SetSignedIn(Player(), true);
    if (success) signedIn_ = true;
    if (done) done(success);
  });
}

void LocalGameServices::SubmitScore(std::int64_t score, LeaderboardNames board, Submitted done) {
  GameServicesError result = GameServicesError::NotLoggedIn;
  if (IsLoggedIn()) {
    // The store exists here, because IsLoggedIn is true only after the store confirmed or saved
    // the sign-in.
    const bool written = Store()->Submit(LeaderboardId(board), Player(), score, WallClock::NowTicks());
    result = written ? GameServicesError::Success : GameServicesError::ScoreSubmitFailed;
    if (written && screen_) screen_->Refresh();
  }
  if (!done) return;
  Answer([done = std::move(done), result] { done(result == GameServicesError::Success, result); });
}

void LocalGameServices::ShowLeaderboardsUI() {
  if (!IsLoggedIn()) {
    Log::Warn() << "leaderboards: not shown, the player is not signed in";
    return;
  }
  if (screen_) return;
  // The callback holds this object, so it must outlive the screen.
  screen_ = LeaderboardScreen::Open(engine_, [this](LeaderboardNames board) { return Page(board); });
}

LeaderboardPage LocalGameServices::Page(LeaderboardNames board) const {
  LeaderboardPage page;
  const LeaderboardStore* store = Store();
  if (!store) return page;
  page.player = Player();
  page.entries = store->Top(LeaderboardId(board), LeaderboardScreen::kMaxRows);
  // Asked for separately, since the best may rank below the entries listed.
  if (const auto best = store->Best(LeaderboardId(board), page.player)) page.best = best->score;
  return page;
}

}  // namespace orv
