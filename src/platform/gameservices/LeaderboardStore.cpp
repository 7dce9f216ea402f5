/*
 * Keeps sign-ins and scores in SQLite through five statements prepared once and reused. Both ways
 * of opening yield an Impl, which Made wraps, and the public methods bind their arguments to one
 * of its statements. Writes then go through Impl::Change, while reads step the statement
 * themselves. The statements are shared state even in const methods, so each use ends with a reset
 * that readies the statement for the next.
 */
#include "platform/gameservices/LeaderboardStore.h"

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/internal/Sqlite.h"

namespace orv {

using namespace sqlite;

namespace {

// IF NOT EXISTS lets the same script run on a new file and on an existing one. The key over board,
// player and score is what makes a repeated score a conflict, and the index has the same order as
// the query for the top entries.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY NOT NULL, signed_in INTEGER NOT NULL) WITHOUT "
    "ROWID;"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " ticks INTEGER NOT NULL, PRIMARY KEY(board, player, score)) WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, score DESC, ticks);";

// Expects the columns player, score, ticks, in the order both score queries select them. The text
// belongs to SQLite and lasts only until the next step or reset, so it is copied into the entry
// here.
LeaderboardEntry EntryOf(sqlite3_stmt* statement) {
  const auto* player = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  return {player ? player : "", sqlite3_column_int64(statement, 1), sqlite3_column_int64(statement, 2)};
}

}  // namespace

struct LeaderboardStore::Impl {
  std::string name;  // the file, or "memory", for log lines
  // Declared before the statements: members are destroyed in reverse order, so the statements go
  // before their connection.
  Database db;
  Statement signedIn;
  Statement setSignedIn;
  Statement submit;
  Statement top;
  Statement best;

  std::optional<Failure> OpenAt(const char* path, bool durable) {
    if (auto failure = OpenDatabase(path, durable, kSchema, db)) return failure;
    // Preparing comes after the schema has run, because a statement cannot be compiled against
    // tables that do not exist. An empty result means success.
    std::optional<Failure> failure = PrepareStatements();
    if (failure) db.reset();
    return failure;
  }

  std::optional<Failure> PrepareStatements() {
    sqlite3* d = db.get();
    if (auto failure = sqlite::Prepare(d, "SELECT signed_in FROM players WHERE id = ?1", signedIn))
      return failure;
    if (auto failure =
            sqlite::Prepare(d, "INSERT OR REPLACE INTO players(id, signed_in) VALUES(?1, ?2)", setSignedIn))
      return failure;
    // OR IGNORE keeps the row already there, and with it the ticks of the first submission.
    if (auto failure = sqlite::Prepare(
            d, "INSERT OR IGNORE INTO scores(board, player, score, ticks) VALUES(?1, ?2, ?3, ?4)", submit))
      return failure;
    if (auto failure = sqlite::Prepare(
            d, "SELECT player, score, ticks FROM scores WHERE board = ?1 ORDER BY score DESC, ticks LIMIT ?2",
            top))
      return failure;
    return sqlite::Prepare(d,
                           "SELECT player, score, ticks FROM scores WHERE board = ?1 AND player = ?2"
                           " ORDER BY score DESC, ticks LIMIT 1",
                           best);
  }

  // Steps a statement that changes the store; false, with a log line, when that failed.
  bool Change(sqlite3_stmt* statement, const char* what) {
    const int code = sqlite3_step(statement);
    // Reset on failure too, so that the statement can be bound again and does not stay in the
    // middle of a write.
    sqlite3_reset(statement);
    // An ignored duplicate also ends in SQLITE_DONE and so counts as written.
    if (code == SQLITE_DONE) return true;
    Log::Error() << "leaderboards: cannot write " << what << " to " << name << " ("
                 << sqlite3_errmsg(db.get()) << ")";
    return false;
  }
};

std::unique_ptr<LeaderboardStore> LeaderboardStore::Open(const std::filesystem::path& file) {
  return Made(OpenStoreFile<Impl>(file, "leaderboards", "leaderboard store", "empty leaderboards"));
}

std::unique_ptr<LeaderboardStore> LeaderboardStore::OpenInMemory() {
  return Made(OpenStoreInMemory<Impl>("leaderboards", "leaderboard store"));
}

std::unique_ptr<LeaderboardStore> LeaderboardStore::Made(std::unique_ptr<Impl> impl) {
  // The constructor is private, so std::make_unique could not call it.
  return impl ? std::unique_ptr<LeaderboardStore>(new LeaderboardStore(std::move(impl))) : nullptr;
}

LeaderboardStore::LeaderboardStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defaulted here, where Impl is complete, as the unique_ptr needs in order to delete it.
LeaderboardStore::~LeaderboardStore() = default;

bool LeaderboardStore::IsSignedIn(std::string_view player) const {
  sqlite3_stmt* statement = impl_->signedIn.get();
  BindText(statement, 1, player);
  // An unknown player, a stored 0 and a failed read all give false.
  const bool signedIn = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0;
  sqlite3_reset(statement);
  return signedIn;
}

// The player id is the primary key, so a second call replaces the row instead of adding one.
bool LeaderboardStore::SetSignedIn(std::string_view player, bool signedIn) {
  sqlite3_stmt* statement = impl_->setSignedIn.get();
  BindText(statement, 1, player);
  sqlite3_bind_int(statement, 2, signedIn ? 1 : 0);
  return impl_->Change(statement, "the sign-in");
}

// Returns true for a score the player already has: 500 at tick 10 and again at tick 20 leaves one
// row with tick 10.
bool LeaderboardStore::Submit(std::string_view board, std::string_view player, std::int64_t score,
                              std::int64_t ticks) {
  sqlite3_stmt* statement = impl_->submit.get();
  BindText(statement, 1, board);
  BindText(statement, 2, player);
  sqlite3_bind_int64(statement, 3, score);
  sqlite3_bind_int64(statement, 4, ticks);
  return impl_->Change(statement, "a score");
}

// The loop ends at the first step that yields no row. SQLite takes a negative limit as no limit,
// and 0 gives an empty list.
std::vector<LeaderboardEntry> LeaderboardStore::Top(std::string_view board, int limit) const {
  sqlite3_stmt* statement = impl_->top.get();
  BindText(statement, 1, board);
  sqlite3_bind_int(statement, 2, limit);
  std::vector<LeaderboardEntry> entries;
  while (sqlite3_step(statement) == SQLITE_ROW) entries.push_back(EntryOf(statement));
  sqlite3_reset(statement);
  return entries;
}

std::optional<LeaderboardEntry> LeaderboardStore::Best(std::string_view board,
                                                       std::string_view player) const {
  sqlite3_stmt* statement = impl_->best.get();
  BindText(statement, 1, board);
  BindText(statement, 2, player);
  std::optional<LeaderboardEntry> found;
  // Copied before the reset, which ends access to the row. With no row the result stays empty.
  if (sqlite3_step(statement) == SQLITE_ROW) found = EntryOf(statement);
  sqlite3_reset(statement);
  return found;
}

}  // namespace orv
