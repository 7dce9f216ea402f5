#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/IOPlayer.h"
#include "backend/IORobot.h"

namespace orv {

// The local key-value store of the profile: a write-back cache in memory over the platform's settings store,
// with every value kept under a scrambled form of its key name.
//
// Reads cache what they find, or their default, so that a default once read reaches the settings store at the
// next SaveAll(). Set(..., save = false) only changes the cache; save = true runs SaveAll(), which writes
// every cached value and flushes the settings store. The scrambling key of a name is the app's store
// identifier followed by the name's length, in every run from the first use on; values stored by earlier
// builds under the length-only form are moved over when their name is first used. One instance, made on
// first use and kept for the run. Main thread only.
class IOManager {
 public:
  static IOManager& Instance();
  // Forgets the instance and its caches; the next Instance() makes a new one, as a new run would (tests,
  // tools).
  static void DestroyInstance();
  // The instance if one was made in this run, else none.
  static IOManager* Existing();

  int GetInt(std::string_view keyInput, int defaultValue);
  bool GetBool(std::string_view key, bool defaultValue);
  std::string GetString(std::string_view keyInput, std::string_view defaultValue);

  // Each returns true.
  bool Set(std::string_view keyInput, int val, bool save);
  bool Set(std::string_view keyInput, bool val, bool save);
  bool Set(std::string_view keyInput, std::string_view val, bool save);
  bool Set(std::string_view keyInput, const char* val, bool save) {
    return Set(keyInput, std::string_view(val), save);
  }

  bool HasKey(std::string_view keyInput);
  // Removes the key from the caches and the settings store; whether it was found in any of them.
  bool Delete(std::string_view keyInput);
  void SaveAll();

  const std::string& ParseKey(std::string_view keyInput);
  // The scrambled form of a key name under a store identifier (empty for the length-only form of earlier
  // builds).
  static std::string ScrambledName(std::string_view storeIdentifier, std::string_view keyInput);
  // Each 16-bit character unit of `data` XOR the unit of `key` at the same position modulo its length, as
  // lower-case hexadecimal of at least two digits. Empty data gives empty text; an empty key leaves the units
  // as they are.
  static std::string EncryptKey(std::string_view key, std::string_view data);

  const IOPlayer& Player() const { return _PLAYER; }
  // Robots are numbered 1 to 8.
  const IORobot& Robot(int number) const { return _ROBOTS.at(static_cast<std::size_t>(number - 1)); }

 private:
  IOManager();
  void _MoveLengthOnlyForm(std::string_view keyInput, const std::string& key);

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  template <class T>
  using Cache = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

  Cache<int> _dicInt;
  Cache<std::string> _dicString;
  Cache<std::string> _parseKeys;
  IOPlayer _PLAYER;
  std::array<IORobot, 8> _ROBOTS;
};

}  // namespace orv
