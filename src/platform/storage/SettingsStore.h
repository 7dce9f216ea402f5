#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The persistent key-value settings store: integers, floats and texts by key. Writes and deletions are
// visible to reads at once and reach the disk at the next Save(), all together or not at all. A read of a key
// that holds a value of another kind answers the default.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Whether the key held a value.
  virtual bool DeleteKey(std::string_view key) = 0;
  // Moves the value of `from`, whatever its kind, to `to` (replacing what `to` held). Whether `from` held a
  // value.
  virtual bool RenameKey(std::string_view from, std::string_view to) = 0;

  // Writes everything changed since the last save to disk in one step. False (with a log line) when that
  // failed; the changes then stay pending for the next save.
  virtual bool Save() = 0;

  // Every key that holds a value, sorted.
  virtual std::vector<std::string> Keys() const = 0;

  // Why saves cannot reach the disk in this run, for the player; empty while they can.
  virtual std::string SaveProblem() const { return {}; }
};

}  // namespace orv
