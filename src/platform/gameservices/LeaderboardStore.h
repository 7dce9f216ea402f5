#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// One score on a leaderboard.
struct LeaderboardEntry {
  std::string player;
  std::int64_t score = 0;
  std::int64_t ticks = 0;  // wall-clock ticks of its first submission
  bool operator==(const LeaderboardEntry&) const = default;
};

// The local leaderboards in a SQLite file of their own: the players' sign-in and every distinct score each
// player submitted to each board. Each change is written at once, in a transaction of its own.
class LeaderboardStore {
 public:
  static constexpr const char* kFileName = "leaderboards.db";

  // Opens the file, making it (and its folder) if missing. A file that is not a readable store is moved aside
  // ("<file>.unreadable-<date>", with a log line) and a new one made. nullptr, with a log line, when no store
  // can be kept there.
  static std::unique_ptr<LeaderboardStore> Open(const std::filesystem::path& file);
  // A store that lives in memory for as long as the object does.
  static std::unique_ptr<LeaderboardStore> OpenInMemory();
  ~LeaderboardStore();
  LeaderboardStore(const LeaderboardStore&) = delete;
  LeaderboardStore& operator=(const LeaderboardStore&) = delete;

  bool IsSignedIn(std::string_view player) const;
  // False, with a log line, when it could not be written.
  bool SetSignedIn(std::string_view player, bool signedIn);

  // Adds the score to the board, unless the player has that score there already. False, with a log line, when
  // it could not be written.
  bool Submit(std::string_view board, std::string_view player, std::int64_t score, std::int64_t ticks);
  // The board's entries, highest first, equal scores in the order they were first submitted; at most `limit`.
  std::vector<LeaderboardEntry> Top(std::string_view board, int limit) const;
  // The player's highest score on the board.
  std::optional<LeaderboardEntry> Best(std::string_view board, std::string_view player) const;

 private:
  struct Impl;
  explicit LeaderboardStore(std::unique_ptr<Impl> impl);
  // The store over an opened state, or nothing when there is none.
  static std::unique_ptr<LeaderboardStore> Made(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
