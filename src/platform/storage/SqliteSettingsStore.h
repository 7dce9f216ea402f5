#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/SettingsStore.h"

namespace orv {

// The settings store as one SQLite file (write-ahead log, full sync): a successful Save() has reached the
// disk, and a crash at any moment leaves the last saved state whole. The file is read once, when it is
// opened.
class SqliteSettingsStore final : public SettingsStore {
 public:
  enum class Access {
    // A file that is not a usable store (random bytes, damaged, a table of another shape, a write version
    // SQLite refuses, a folder, a FIFO, a device, a link out of the store's folder) is moved aside with a log
    // line and a new, empty store is made. A file the process may not write is read, and its values kept
    // in memory. If no file can be used, the store keeps values in memory, Save() fails and SaveProblem()
    // says why.
    ReadWrite,
    // Never changes the stored values: a missing or unreadable file reads as an empty store, and Save()
    // writes
    // nothing and returns false.
    ReadOnly,
  };

  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& file,
                                                   Access access = Access::ReadWrite);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool DeleteKey(std::string_view key) override;
  bool RenameKey(std::string_view from, std::string_view to) override;
  bool Save() override;
  std::vector<std::string> Keys() const override;

  const std::filesystem::path& file() const;
  // False when the store could not use its file and lives in memory only.
  bool persistent() const;
  std::string SaveProblem() const override;

 private:
  struct Impl;
  explicit SqliteSettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace orv
