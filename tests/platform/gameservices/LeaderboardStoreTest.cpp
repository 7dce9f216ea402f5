/*
 * Tests the leaderboard file: ranked scores per board, a sign-in flag per player, and recovery
 * from a file that cannot be used. The tests close a store and open the same path again, so what
 * they read back has passed through the disk. Opening gives a null pointer when no file can be
 * kept, while an unusable file is renamed and replaced by an empty store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/gameservices/LeaderboardStore.h"
#include "support/TempFolder.h"

namespace orv {
namespace {

constexpr const char* kScore = "leaderboard_score";
constexpr const char* kLevel = "leaderboard_level";

std::vector<std::int64_t> Scores(const std::vector<LeaderboardEntry>& entries) {
  std::vector<std::int64_t> scores;
  for (const auto& entry : entries) scores.push_back(entry.score);
  return scores;
}

TEST(LeaderboardStore, RanksDistinctScoresPerBoardAndKeepsThemAcrossRuns) {
  test::TempFolder folder;
  const auto file = folder / LeaderboardStore::kFileName;
  {
    // This store is closed at the end of the block, before the second one opens the file.
    auto store = LeaderboardStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Submit(kScore, "me", 500, 10));
    EXPECT_TRUE(store->Submit(kScore, "me", 12300, 20));
    EXPECT_TRUE(store->Submit(kScore, "me", 500, 30));  // already there: kept once, with its first time
    EXPECT_TRUE(store->Submit(kScore, "rival", 12300, 15));
    EXPECT_TRUE(store->Submit(kScore, "me", 800, 40));
    EXPECT_TRUE(store->Submit(kLevel, "me", 3, 50));
  }
  auto store = LeaderboardStore::Open(file);
  ASSERT_TRUE(store);
  const auto top = store->Top(kScore, 10);
  // Scores are distinct per player and not per board: 12300 appears twice because two players
  // reached it, while the 500 sent twice by "me" appears once.
  EXPECT_EQ(Scores(top), (std::vector<std::int64_t>{12300, 12300, 800, 500}));
  EXPECT_EQ(top[0], (LeaderboardEntry{"rival", 12300, 15}));  // equal scores: the earlier first
  EXPECT_EQ(top[3], (LeaderboardEntry{"me", 500, 10}));
  EXPECT_EQ(Scores(store->Top(kScore, 2)), (std::vector<std::int64_t>{12300, 12300}));
  EXPECT_EQ(Scores(store->Top(kLevel, 10)), (std::vector<std::int64_t>{3}));
  EXPECT_EQ(store->Best(kScore, "me"), (LeaderboardEntry{"me", 12300, 20}));
  EXPECT_FALSE(store->Best(kLevel, "rival").has_value());
}

TEST(LeaderboardStore, RemembersTheSignInPerPlayer) {
  test::TempFolder folder;
  const auto file = folder / LeaderboardStore::kFileName;
  // The temporary store is gone at the end of this statement, so the next one has to find the flag
  // in the file.
  EXPECT_TRUE(LeaderboardStore::Open(file)->SetSignedIn("me", true));
  auto store = LeaderboardStore::Open(file);
  EXPECT_TRUE(store->IsSignedIn("me"));
  EXPECT_FALSE(store->IsSignedIn("someone else"));
  EXPECT_TRUE(store->SetSignedIn("me", false));
  EXPECT_FALSE(store->IsSignedIn("me"));
}

// Bytes that are no store, and a FIFO under the store's name (SQLite would wait on it for ever).
TEST(LeaderboardStore, MovesAnUnreadableFileAsideAndStartsEmpty) {
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "bytes that are no store");
    test::TempFolder folder;
    const auto file = folder / LeaderboardStore::kFileName;
    if (fifo)
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      std::ofstream(file) << "these bytes are no leaderboard store, whatever their length may be............";
    auto store = LeaderboardStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Top(kScore, 10).empty());
    // Submitting shows that the replacement can be written to, not just opened.
    EXPECT_TRUE(store->Submit(kScore, "me", 1, 1));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      // The comparison adds 1 for each match. Only the start of the name is compared, as the rest
      // is left open here.
      aside += entry.path().filename().string().starts_with("leaderboards.db.unreadable-");
    }
    EXPECT_EQ(aside, 1);
  }
}

TEST(LeaderboardStore, GivesNothingWhereNoFileCanBeKept) {
  test::TempFolder folder;
  std::ofstream(folder / "plain-file") << "x";
  // The parent in this path is a plain file, so neither a folder nor a store can be made below it.
  EXPECT_EQ(LeaderboardStore::Open(folder / "plain-file" / LeaderboardStore::kFileName), nullptr);
}

}  // namespace
}  // namespace orv
