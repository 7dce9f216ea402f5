/*
 * Keeps all settings in a map in memory and turns to the SQLite file only to load them at opening
 * and to write them in Save. Open decides whether the file can be used, has to be moved aside or
 * can only be read, and records in saveProblem why saving is impossible. The getters read the map;
 * the setters, DeleteKey and RenameKey change it and note the key in the changed set. Save walks
 * that set in one transaction and empties it only after the commit.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/storage/internal/Sqlite.h"

namespace orv {

using namespace sqlite;

namespace {

using Value = std::variant<int, float, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// Sorts each row into the map by the type SQLite stored it with. Rows that fit no kind are skipped
// with a log line but stay in the file, as nothing marks them changed.
std::optional<Failure> LoadValues(sqlite3* db, ValueMap& values) {
  Statement statement;
  if (auto failure = Prepare(db, "SELECT key, value FROM settings", statement)) return failure;
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* keyChars = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    if (!keyChars) {
      Log::Warn() << "settings: ignoring a row without a key";
      continue;
    }
    // The byte count is asked after the text, as it then measures that same UTF-8 form. Using it
    // instead of a terminating zero keeps keys with embedded zeros whole.
    std::string key(keyChars, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0)));
    switch (sqlite3_column_type(statement.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(statement.get(), 1);
        // SQLite integers have 64 bits: 3000000000 does not fit an int and is skipped, not cut
        // down to another number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
          Log::Warn() << "settings: ignoring \"" << key << "\": integer " << number << " out of range";
          continue;
        }
        values.insert_or_assign(std::move(key), static_cast<int>(number));
        break;
      }
      case SQLITE_FLOAT:
        // Saving widened the float to a double, which is exact, so narrowing it here gives back
        // the same float.
        values.insert_or_assign(std::move(key),
                                static_cast<float>(sqlite3_column_double(statement.get(), 1)));
        break;
      case SQLITE_TEXT: {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        const int size = sqlite3_column_bytes(statement.get(), 1);
        values.insert_or_assign(std::move(key), std::string(chars, static_cast<std::size_t>(size)));
        break;
      }
      case SQLITE_NULL:
        Log::Warn() << "settings: ignoring \"" << key << "\": no value";
        break;
      default:
        Log::Warn() << "settings: ignoring \"" << key << "\": not an integer, float or text";
        break;
    }
  }
  // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that the last row was
  // reached.
  if (code != SQLITE_DONE) return FailureOf(db, code);
  return std::nullopt;
}

// Floats are the same only bit for bit: any difference counts.
bool SameValue(const Value& a, const Value& b) {
  // The kind is part of the value: replacing the integer 1 by the float 1.0 counts as a change.
  if (a.index() != b.index()) return false;
  // With == a NaN would differ from itself and be rewritten at each save, while 0.0 and -0.0 would
  // pass as equal and the new sign would be lost.
  if (const float* x = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// Why the file or its folder refuses this process's writes (permissions, a read-only file system); empty
// when neither does.
std::string WritesRefusedBecause(const std::filesystem::path& file) {
  const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // The folder counts as well as the file, because SQLite creates its journal files beside the
  // database.
  for (const auto& path : {folder, file}) {
    // Other errors do not count as a refusal; above all ENOENT, which is normal for a file that
    // has yet to be created.
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
      return path.string() + ": " + std::strerror(errno);
  }
  return {};
}

bool WritesRefused(const std::filesystem::path& file) {
  return !WritesRefusedBecause(file).empty();
}

// A file the game cannot use as its store: not a database, damaged, a table of another shape, or a file
// SQLite will not write to although the file system would (a write version it does not know).
bool IsDamaged(const Failure& failure, const std::filesystem::path& file) {
  // The low byte of an extended result code is its primary code: 1032 & 0xff is 8,
  // SQLITE_READONLY.
  const int primary = failure.code & 0xff;
  // SQLITE_ERROR is included because Read reports a table of another shape with it. A busy
  // database or a full disk does not count, so such a file stays where it is.
  return IsUnreadableFile(failure) || primary == SQLITE_ERROR ||
         (primary == SQLITE_READONLY && !WritesRefused(file));
}

}  // namespace

// The map is what reads answer from; the changed set names the keys whose rows may no longer match
// it. The database can be absent, and the map works without it.
struct SqliteSettingsStore::Impl {
  std::filesystem::path file;
  Access access = Access::ReadWrite;
  Database db;
  ValueMap values;
  std::set<std::string, std::less<>> changed;
  // Both statements are declared after the connection, so they are destroyed, and thus finalized,
  // before it is closed.
  Statement upsert;
  Statement remove;
  std::string saveProblem;

  // Opens the file and reads every value; on failure leaves no database open.
  std::optional<Failure> OpenFile() {
    sqlite3* raw = nullptr;
    const int flags =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the code is
    // looked at; the error message is read from it too.
    db.reset(raw);
    std::optional<Failure> failure;
    if (code != SQLITE_OK) {
      failure = FailureOf(raw, code);
    } else {
      sqlite3_extended_result_codes(raw, 1);
      sqlite3_busy_timeout(raw, kBusyTimeoutMs);
      failure = access == Access::ReadOnly ? Read() : PrepareForWriting();
    }
    // A failure can come after some rows were read; dropping them keeps a half-loaded map from
    // being taken for the stored settings.
    if (failure) {
      db.reset();
      values.clear();
    }
    return failure;
  }

  // The order matters: the table has to exist before Read looks at it and before the two
  // statements are prepared, since SQLite resolves table names while preparing.
  std::optional<Failure> PrepareForWriting() {
    std::string mode;
    if (auto failure = QueryText(db.get(), "PRAGMA journal_mode=WAL", mode)) return failure;
    if (auto failure = Execute(db.get(), "PRAGMA synchronous=FULL")) return failure;
    // The value column has no declared type, so SQLite converts nothing and LoadValues finds the
    // kind that was written. An existing table is left as it is, whatever its columns; Read judges
    // it.
    if (auto failure = Execute(
            db.get(),
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
      return failure;
    if (auto failure = Read()) return failure;
    // SQLite opens a file it must not write (a write version it does not know, a read-only file) for
    // reading only, and says so only at the first write.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
      return Failure{SQLITE_READONLY, "the file opens for reading only"};
    if (auto failure =
            Prepare(db.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)", upsert))
      return failure;
    return Prepare(db.get(), "DELETE FROM settings WHERE key = ?1", remove);
  }

  std::optional<Failure> Read() {
    std::string check;
    if (auto failure = QueryText(db.get(), "PRAGMA quick_check", check)) return failure;
    // The check answers a single "ok" for a sound file and otherwise describes the damage; the
    // first description becomes the failure's message.
    if (check != "ok") return Failure{SQLITE_CORRUPT, check};
    std::string tables;
    if (auto failure =
            QueryText(db.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'settings'", tables))
      return failure;
    // A file made by SQLite but never given the table (an empty file, read only) holds no values.
    if (tables == "0") return std::nullopt;
    // Adds two counts: 1 if key is the first primary key column, and 1 if value is a column
    // outside the primary key. Only a sum of 2 passes; further columns are not looked at.
    std::string shape;
    if (auto failure =
            QueryText(db.get(),
                      "SELECT (SELECT count(*) FROM pragma_table_info('settings') WHERE name = 'key' "
                      "AND pk = 1) + (SELECT count(*) FROM pragma_table_info('settings') WHERE "
                      "name = 'value' AND pk = 0)",
                      shape))
      return failure;
    if (shape != "2") return Failure{SQLITE_ERROR, "the settings table has another shape"};
    return LoadValues(db.get(), values);
  }

  // Writing the value a key already holds changes nothing, so it is not written again at the next save.
  void Assign(std::string_view key, Value value) {
    // The map's transparent comparison finds a string_view directly, without building a string for
    // each lookup.
    const auto found = values.find(key);
    if (found != values.end() && SameValue(found->second, value)) return;
    if (found != values.end())
      found->second = std::move(value);
    else
      values.emplace(std::string(key), std::move(value));
    // Only the key is noted, and Write looks up the value when saving: ten changes of one key
    // between two saves cost one row write.
    MarkChanged(key);
  }

  void MarkChanged(std::string_view key) {
    if (!changed.contains(key)) changed.emplace(key);
  }

  // Brings one row in line with the map: a key the map still holds is inserted or replaced, one it
  // has lost is deleted. It relies on the transaction that Save has opened.
  std::optional<Failure> Write(const std::string& key) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? remove.get() : upsert.get();
    sqlite3_reset(statement);
    // SQLITE_STATIC makes SQLite use the bytes without copying them. They belong to the changed
    // set and the map, which must not be altered until the step below is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values.end()) {
      std::visit(
          [statement](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int>) {
              sqlite3_bind_int(statement, 2, value);
            } else if constexpr (std::is_same_v<T, float>) {
              sqlite3_bind_double(statement, 2, value);
            } else {
              sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            }
          },
          found->second);
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) return FailureOf(db.get(), code);
    return std::nullopt;
  }

  // Answers nullptr both for a missing key and for a value of another kind, which sends the
  // getters to their default: GetInt on a key holding the float 2.5 gives the default, not 2.
  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
};

// Hands back a store on every path, at worst an empty one in memory. For ReadWrite it tries the
// file, then a new file once an unusable one is out of the way, then reading without writing.
std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& file,
                                                               Access access) {
  auto impl = std::make_unique<Impl>();
  impl->file = file;
  impl->access = access;
  const auto unsafe = UnsafeFileFailure(file);
  std::error_code error;
  if (access == Access::ReadOnly) {
    // This branch creates no folder and moves no file; a missing file gives an empty store without
    // a log line.
    if (unsafe) {
      Log::Warn() << "settings: not reading " << file << " (" << unsafe->message << "): reading defaults";
    } else if (std::filesystem::exists(file, error)) {
      if (auto failure = impl->OpenFile()) {
        Log::Warn() << "settings: cannot read " << file << " (" << failure->message << "): reading defaults";
      }
    }
    return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(impl)));
  }
  // The error is not looked at here: if the folder could not be made, opening the file fails below
  // and gives the reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::optional<Failure> failure;
  if (unsafe) {
    failure = unsafe;
  } else if (const std::string refused = WritesRefusedBecause(file); !refused.empty()) {
    // SQLite would open such a file and fail only at the first save, or not at all in a read-only folder.
    failure = Failure{SQLITE_READONLY, refused};
  } else {
    failure = impl->OpenFile();
  }
  // A folder that refuses writes cannot take the moved file either.
  if (failure && IsDamaged(*failure, file) && !WritesRefused(file)) {
    // What UnsafeFileFailure turned down arrives here too, since it reports SQLITE_NOTADB.
    const auto aside = MoveAside(file);
    Log::Warn() << "settings: " << file << " is not a readable settings store (" << failure->message
                << "): moved aside to " << aside << ", starting with defaults";
    // The second result replaces the first, so a successful new start leaves no failure for the
    // steps below.
    failure = impl->OpenFile();
  }
  if (failure && WritesRefused(file)) {
    // Only the permissions are in the way: the player keeps the progress stored so far for this run.
    impl->saveProblem = WritesRefusedBecause(file);
    // Must be set before OpenFile, which picks its flags and its Read path by it; Save refuses by
    // it later.
    impl->access = Access::ReadOnly;
    if (impl->OpenFile()) impl->values.clear();
  } else if (failure) {
    impl->saveProblem = file.string() + " cannot be used (" + failure->message + ")";
  }
  if (failure) {
    // Either branch above has filled saveProblem by now, and SaveProblem passes the same text on
    // to the player.
    Log::Error() << "settings: " << impl->saveProblem
                 << ": settings are kept in memory only and will not be saved";
  }
  return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(impl)));
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  return impl_->values.contains(key);
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = impl_->Find<int>(key);
  return value ? *value : defaultValue;
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = impl_->Find<float>(key);
  return value ? *value : defaultValue;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = impl_->Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  impl_->Assign(key, value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  impl_->Assign(key, value);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  impl_->Assign(key, std::string(value));
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
  const auto found = impl_->values.find(key);
  if (found == impl_->values.end()) return false;
  impl_->values.erase(found);
  // Marked but absent from the map is how Write recognises a deletion. If the key never reached
  // the file, the DELETE simply matches no row.
  impl_->MarkChanged(key);
  return true;
}

bool SqliteSettingsStore::RenameKey(std::string_view from, std::string_view to) {
  const auto found = impl_->values.find(from);
  if (found == impl_->values.end()) return false;
  // Without this return, a rename to the same name would mark the key and write an unchanged row
  // again.
  if (from == to) return true;
  // The value is taken out before the erase destroys it. Renaming a (1) to b (2) leaves b = 1 with
  // both keys marked, and the next save deletes a and writes b together.
  Value value = std::move(found->second);
  impl_->values.erase(found);
  impl_->MarkChanged(from);
  impl_->Assign(to, std::move(value));
  return true;
}

bool SqliteSettingsStore::Save() {
  // With nothing pending the answer is true before the database is looked at, so a store in memory
  // also succeeds until something changes.
  if (impl_->changed.empty()) return true;
  if (!impl_->db || impl_->access == Access::ReadOnly) return false;
  sqlite3* db = impl_->db.get();
  // IMMEDIATE takes the write lock at the start, so a wait for another writer happens here and not
  // halfway through the rows.
  std::optional<Failure> failure = Execute(db, "BEGIN IMMEDIATE");
  for (auto key = impl_->changed.begin(); !failure && key != impl_->changed.end(); ++key)
    failure = impl_->Write(*key);
  if (!failure) failure = Execute(db, "COMMIT");
  if (failure) {
    // The failure holds its own copy of the message, so this call cannot overwrite it. If BEGIN
    // itself failed there is nothing to roll back, and the result is ignored.
    Execute(db, "ROLLBACK");
    Log::Error() << "settings: saving " << impl_->file << " failed (" << failure->message
                 << "); the changes stay pending";
    return false;
  }
  // Cleared only after the commit; after a failure the whole set is tried again at the next save.
  impl_->changed.clear();
  return true;
}

std::vector<std::string> SqliteSettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size());
  // The map iterates in key order, which gives the sorted list without a sort.
  for (const auto& [key, value] : impl_->values) keys.push_back(key);
  return keys;
}

const std::filesystem::path& SqliteSettingsStore::file() const {
  return impl_->file;
}

// Both conditions are needed: a file that refuses writes can still have an open connection for
// reading, with saveProblem set.
bool SqliteSettingsStore::persistent() const {
  return impl_->db != nullptr && impl_->saveProblem.empty();
}

std::string SqliteSettingsStore::SaveProblem() const {
  return impl_->saveProblem;
}

}  // namespace orv
