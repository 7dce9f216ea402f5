/*
 * Opens SQLite files for the platform's stores and clears away those that cannot serve as
 * databases. OpenOrMoveAside makes the folder, has UnsafeFileFailure look at the path and runs the
 * caller's opener; an unreadable file goes to MoveAside and the opener runs once more.
 * OpenDatabase makes a connection and lets SetUpDatabase check and configure it. Results travel as
 * an optional Failure, where an empty one means success.
 */
#include "platform/storage/internal/Sqlite.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/files/Files.h"

namespace orv::sqlite {

namespace {

// Local time down to the second, so two calls within one second give the same text; MoveAside
// settles such clashes with a number.
std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Appends to the full name instead of replacing the extension: settings.db becomes
// settings.db-wal, the name SQLite itself gives the log.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

}  // namespace

// The connection's message describes its latest call, so this has to run before the next call on
// it. Without a connection the code alone supplies the text.
Failure FailureOf(sqlite3* db, int code) {
  return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

std::optional<Failure> Execute(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailureOf(db, code);
  return std::nullopt;
}

std::optional<Failure> Prepare(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  if (code != SQLITE_OK) return FailureOf(db, code);
  return std::nullopt;
}

std::optional<Failure> QueryText(sqlite3* db, const char* sql, std::string& text) {
  Statement statement;
  if (auto failure = Prepare(db, sql, statement)) return failure;
  const int code = sqlite3_step(statement.get());
  // Ending without a row is no error to SQLite, but the expected answer is missing, so it is
  // reported as corruption.
  if (code != SQLITE_ROW) return FailureOf(db, code == SQLITE_DONE ? SQLITE_CORRUPT : code);
  const auto* chars = sqlite3_column_text(statement.get(), 0);
  // Copied here because the characters belong to the statement, which is finalized on return. A
  // NULL reads as empty text.
  text = chars ? reinterpret_cast<const char*>(chars) : "";
  return std::nullopt;
}

bool IsUnreadableFile(const Failure& failure) {
  const int primary = failure.code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::optional<Failure> UnsafeFileFailure(const std::filesystem::path& file) {
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const auto entry = WithSuffix(file, suffix);
    const FileRefusal kind = Files::CheckRegularFile(entry);
    std::error_code error;
    // A link to nothing is reported as missing, yet SQLite could create the file at its far end,
    // so it still has to pass the folder check below.
    const bool dangling = kind == FileRefusal::Missing && std::filesystem::is_symlink(entry, error);
    if (kind == FileRefusal::Missing && !dangling) continue;
    // SQLITE_NOTADB makes IsUnreadableFile true, which leads the callers to move the entry aside.
    if (kind != FileRefusal::None && kind != FileRefusal::Missing)
      return Failure{SQLITE_NOTADB, entry.filename().string() + " " + Files::Describe(kind)};
    if (!Files::StaysInside(folder, entry))
      return Failure{SQLITE_NOTADB,
                     entry.filename().string() + " is a link that leads outside " + folder.string()};
  }
  return std::nullopt;
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  const std::string stamp = ".unreadable-" + TimeStamp();
  // Links count as what they are, not as what they lead to: a link is moved, never its target.
  const auto present = [](const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
  };
  std::filesystem::path target = WithSuffix(file, stamp);
  // The first clash gets "-2" after the stamp, the next "-3", so an earlier moved file is not
  // overwritten.
  for (int n = 2; present(target); ++n) target = WithSuffix(file, stamp + "-" + std::to_string(n));
  std::error_code error;
  // The journals take the same new base name as the database, so SQLite still finds them beside it
  // if the moved file is opened.
  for (const char* journal : {"", "-wal", "-shm"}) {
    const auto from = WithSuffix(file, journal);
    if (present(from)) std::filesystem::rename(from, WithSuffix(target, journal), error);
  }
  return target;
}

namespace {

std::optional<Failure> SetUpDatabase(sqlite3* db, bool durable, const char* schema) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string check;
  // Comes before the journal mode and the schema, so a file found damaged is not altered by
  // either.
  if (auto failure = QueryText(db, "PRAGMA quick_check", check)) return failure;
  if (check != "ok") return Failure{SQLITE_CORRUPT, check};
  if (durable) {
    std::string mode;
    if (auto failure = QueryText(db, "PRAGMA journal_mode=WAL", mode)) return failure;
    if (auto failure = Execute(db, "PRAGMA synchronous=FULL")) return failure;
  }
  return Execute(db, schema);
}

}  // namespace

std::optional<Failure> OpenDatabase(const char* path, bool durable, const char* schema, Database& db) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);
  std::optional<Failure> failure =
      code == SQLITE_OK ? SetUpDatabase(raw, durable, schema) : FailureOf(raw, code);
  if (failure) db.reset();
  return failure;
}

std::optional<Failure> OpenOrMoveAside(const std::filesystem::path& file,
                                       const std::function<std::optional<Failure>()>& open,
                                       std::string_view area, std::string_view kind, std::string_view fresh) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  auto failure = UnsafeFileFailure(file);
  if (!failure) failure = open();
  // Only an unreadable file is moved; a lock or a missing permission leaves it in place and is
  // returned as the failure.
  if (failure && IsUnreadableFile(*failure)) {
    const auto aside = MoveAside(file);
    Log::Warn() << area << ": " << file << " is not a readable " << kind << " (" << failure->message
                << "): moved aside to " << aside << ", starting with " << fresh;
    failure = open();
  }
  if (failure) Log::Error() << area << ": cannot use " << file << " (" << failure->message << ")";
  return failure;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void ReportNoMemoryStore(std::string_view area, std::string_view kind, const Failure& failure) {
  Log::Error() << area << ": cannot make a " << kind << " in memory (" << failure.message << ")";
}

}  // namespace orv::sqlite
