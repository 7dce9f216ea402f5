#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Shared pieces of the SQLite stores of the platform (settings, local leaderboards, receipts). Only .cpp
// files of the platform include this: SQLite stays private to it.
namespace orv::sqlite {

inline constexpr int kBusyTimeoutMs = 5000;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The outcome of one SQLite call: its result code and message.
struct Failure {
  int code = SQLITE_OK;
  std::string message;
};

Failure FailureOf(sqlite3* db, int code);
std::optional<Failure> Execute(sqlite3* db, const char* sql);
std::optional<Failure> Prepare(sqlite3* db, const char* sql, Statement& statement);
// Runs a query whose single row holds one text, as the journal mode and integrity pragmas answer.
std::optional<Failure> QueryText(sqlite3* db, const char* sql, std::string& text);
// The failure says the file is no database, or a damaged one.
bool IsUnreadableFile(const Failure& failure);
// A failure that counts as an unreadable file when the file or one of its journal files is not a regular
// file (SQLite would block on a FIFO) or is a link out of the file's folder; nothing when each is a regular
// file there, or absent.
std::optional<Failure> UnsafeFileFailure(const std::filesystem::path& file);
// Moves the file and its journal files aside as "<file>.unreadable-<date>", so that a new store can take its
// place and the old bytes stay for whoever wants to look at them. Returns the new name of the file.
std::filesystem::path MoveAside(const std::filesystem::path& file);
// Opens (creating) the database at `path` for a store of its own: extended result codes, the busy time-out,
// a quick integrity check and, when `durable`, the WAL journal with full syncs; then runs `schema`. On a
// failure `db` is left empty.
std::optional<Failure> OpenDatabase(const char* path, bool durable, const char* schema, Database& db);
// Opens a store of its own file with `open`, after making its folder; a file that is not a safe, readable
// database is moved aside with a log line and opened anew, empty. `area` prefixes the log lines
// ("purchases"), `kind` names the store ("receipt store") and `fresh` what the game starts with then ("no
// receipts"). Returns the failure that remains, logged.
std::optional<Failure> OpenOrMoveAside(const std::filesystem::path& file,
                                       const std::function<std::optional<Failure>()>& open,
                                       std::string_view area, std::string_view kind, std::string_view fresh);

// Binds a text that SQLite copies, so `text` need not outlive the statement's step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text);

// A store's state opened from its file as OpenOrMoveAside does, or nothing (logged). `Impl` has a `name` for
// log lines and `OpenAt(path, durable)`.
template <typename Impl>
std::unique_ptr<Impl> OpenStoreFile(const std::filesystem::path& file, std::string_view area,
                                    std::string_view kind, std::string_view fresh) {
  auto impl = std::make_unique<Impl>();
  impl->name = file.string();
  if (OpenOrMoveAside(
          file, [&] { return impl->OpenAt(file.c_str(), true); }, area, kind, fresh))
    return nullptr;
  return impl;
}

// Logs that a store could not be made in memory.
void ReportNoMemoryStore(std::string_view area, std::string_view kind, const Failure& failure);

// The same store's state in memory, for runs that keep nothing; nothing (logged) when it cannot be made.
template <typename Impl>
std::unique_ptr<Impl> OpenStoreInMemory(std::string_view area, std::string_view kind) {
  auto impl = std::make_unique<Impl>();
  impl->name = "memory";
  if (auto failure = impl->OpenAt(":memory:", false)) {
    ReportNoMemoryStore(area, kind, *failure);
    return nullptr;
  }
  return impl;
}

}  // namespace orv::sqlite
