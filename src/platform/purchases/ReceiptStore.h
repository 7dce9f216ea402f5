#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The proof of one purchase.
struct Receipt {
  std::string product;
  std::int64_t ticks = 0;  // wall-clock ticks of the purchase
  bool operator==(const Receipt&) const = default;
};

// The receipts of the local purchase store in a SQLite file of their own, apart from the profile, so that a
// profile reset keeps what the player paid for. Each receipt is written at once, durably.
class ReceiptStore {
 public:
  static constexpr const char* kFileName = "purchases.db";

  // Opens the file, making it (and its folder) if missing. A file that is not a readable store is moved aside
  // ("<file>.unreadable-<date>", with a log line) and a new one made. nullptr, with a log line, when no store
  // can be kept there.
  static std::unique_ptr<ReceiptStore> Open(const std::filesystem::path& file);
  // A store that lives in memory for as long as the object does.
  static std::unique_ptr<ReceiptStore> OpenInMemory();
  ~ReceiptStore();
  ReceiptStore(const ReceiptStore&) = delete;
  ReceiptStore& operator=(const ReceiptStore&) = delete;

  bool Has(std::string_view product) const;
  // Keeps the first receipt of a product. False, with a log line, when it could not be written.
  bool Add(std::string_view product, std::int64_t ticks);
  // Oldest first.
  std::vector<Receipt> All() const;

 private:
  struct Impl;
  explicit ReceiptStore(std::unique_ptr<Impl> impl);
  // The store over an opened state, or nothing when there is none.
  static std::unique_ptr<ReceiptStore> Made(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
