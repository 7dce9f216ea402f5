#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/LeaderboardScreen.h"
#include "platform/gameservices/LeaderboardStore.h"

namespace orv {

class Engine;

// The game services of this platform: leaderboards kept on this computer in a SQLite file of their own
// (LeaderboardStore), shown by LeaderboardScreen. The player is this device's user (the device identifier);
// signing in needs no network and holds across runs. It fails only when the leaderboard file cannot be used.
class LocalGameServices final : public GameServices {
 public:
  // "leaderboards.db" in the user's data folder.
  static std::filesystem::path DefaultFile();

  // Keeps the boards in `file`, opened at first use; an empty path keeps them in memory for this run only.
  explicit LocalGameServices(Engine& engine, std::filesystem::path file = DefaultFile());
  ~LocalGameServices() override;

  bool IsLoggedIn() const override;
  void LogIn(SignedIn done) override;
  void SubmitScore(std::int64_t score, LeaderboardNames board, Submitted done) override;
  void ShowLeaderboardsUI() override;

  // The leaderboards screen while it is up, else none.
  LeaderboardScreen* screen() const { return screen_.get(); }
  // What the screen shows of a board.
  LeaderboardPage Page(LeaderboardNames board) const;

 private:
  LeaderboardStore* Store() const;
  const std::string& Player() const;

  Engine& engine_;
  std::filesystem::path file_;
  mutable std::unique_ptr<LeaderboardStore> store_;
  mutable bool opened_ = false;
  mutable std::string player_;
  mutable std::optional<bool> signedIn_;
  Ref<LeaderboardScreen> screen_;
};

}  // namespace orv
