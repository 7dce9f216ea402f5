/*
 * Keeps one row per bought product in SQLite, with the time of its first purchase. Both ways of
 * opening build an Impl, which applies the schema and then prepares the three statements; Made
 * wraps it, or passes on null. Has, Add and All reuse those statements, so each of them resets its
 * statement before returning.
 */
#include "platform/purchases/ReceiptStore.h"

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/internal/Sqlite.h"

namespace orv {

using namespace sqlite;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS receipts(product TEXT PRIMARY KEY NOT NULL, ticks INTEGER NOT NULL) WITHOUT "
    "ROWID;";

}  // namespace

// Members are destroyed in reverse order, so the statements go before the connection they were
// prepared on.
struct ReceiptStore::Impl {
  std::string name;  // the file, or "memory", for log lines
  Database db;
  Statement has;
  Statement add;
  Statement all;

  std::optional<Failure> OpenAt(const char* path, bool durable) {
    if (auto failure = OpenDatabase(path, durable, kSchema, db)) return failure;
    std::optional<Failure> failure = PrepareStatements();
    if (failure) db.reset();
    return failure;
  }

  // The schema must exist by now, since SQLite checks table and column names while preparing.
  std::optional<Failure> PrepareStatements() {
    sqlite3* d = db.get();
    if (auto failure = sqlite::Prepare(d, "SELECT 1 FROM receipts WHERE product = ?1", has)) return failure;
    if (auto failure =
            sqlite::Prepare(d, "INSERT OR IGNORE INTO receipts(product, ticks) VALUES(?1, ?2)", add))
      return failure;
    return sqlite::Prepare(d, "SELECT product, ticks FROM receipts ORDER BY ticks, product", all);
  }
};

std::unique_ptr<ReceiptStore> ReceiptStore::Open(const std::filesystem::path& file) {
  return Made(OpenStoreFile<Impl>(file, "purchases", "receipt store", "no receipts"));
}

std::unique_ptr<ReceiptStore> ReceiptStore::OpenInMemory() {
  return Made(OpenStoreInMemory<Impl>("purchases", "receipt store"));
}

std::unique_ptr<ReceiptStore> ReceiptStore::Made(std::unique_ptr<Impl> impl) {
  return impl ? std::unique_ptr<ReceiptStore>(new ReceiptStore(std::move(impl))) : nullptr;
}

ReceiptStore::ReceiptStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ReceiptStore::~ReceiptStore() = default;

bool ReceiptStore::Has(std::string_view product) const {
  sqlite3_stmt* statement = impl_->has.get();
  BindText(statement, 1, product);
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  // A statement that has been stepped takes new bindings only after a reset.
  sqlite3_reset(statement);
  return found;
}

// A product already stored is ignored by the insert, which still ends in SQLITE_DONE. Adding
// "RemoveAds" with ticks 5 and then 9 returns true twice and leaves 5.
bool ReceiptStore::Add(std::string_view product, std::int64_t ticks) {
  sqlite3_stmt* statement = impl_->add.get();
  BindText(statement, 1, product);
  sqlite3_bind_int64(statement, 2, ticks);
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  if (code == SQLITE_DONE) return true;
  Log::Error() << "purchases: cannot write a receipt to " << impl_->name << " ("
               << sqlite3_errmsg(impl_->db.get()) << ")";
  return false;
}

std::vector<Receipt> ReceiptStore::All() const {
  sqlite3_stmt* statement = impl_->all.get();
  std::vector<Receipt> receipts;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* product = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // SQLite's text pointer is valid only until the next step, so the receipt takes its own copy
    // here.
    receipts.push_back({product ? product : "", sqlite3_column_int64(statement, 1)});
  }
  sqlite3_reset(statement);
  return receipts;
}

}  // namespace orv
