#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/IOPlayer.h"
#include "backend/IORobot.h"
#include "profile/GRIVProfileKeys.h"

namespace orv {

// One profile value as a person reads it: its plain key name, its decoded value, and whether the store holds
// it (else `value` is what the game reads in its place).
struct ProfileEntry {
  std::string key;
  std::string value;
  bool stored = false;
  std::string note;  // how the value was found or why it reads as it does; may be empty
};

// Reads every profile value out of a settings store by its plain key name, for players and support, without
// changing anything: values are looked up under both scrambled forms a key can have (with the key's length
// alone, as before the backend client starts in a run, and with the store identifier), and decoded: numbers,
// switches, texts, records as JSON, lists as JSON arrays, time stamps with their local date, and the lives
// with their regeneration countdown. It reads the game's settings store (Settings) and uses the profile's
// class-level state for the lives countdown, so it belongs in a process of its own (the profile tool), which
// opens the store read-only.
class ProfileInspector {
 public:
  explicit ProfileInspector(std::string storeIdentifier);

  std::vector<ProfileEntry> Entries() const;
  std::optional<ProfileEntry> Entry(std::string_view keyName) const;
  // Keys of the store that belong to no profile value (other settings).
  std::vector<std::string> OtherKeys() const;
  // Every stored key that holds a profile value, under whichever form it has.
  std::vector<std::string> ProfileStoreKeys() const;

 private:
  std::vector<ProfileKey> Keys() const;
  // The scrambled forms of a key name that the store holds, length-only form first.
  std::vector<std::string> StoredForms(const ProfileKey& key) const;
  ProfileEntry Read(const ProfileKey& key) const;

  std::string storeIdentifier_;
  IOPlayer player_;
  std::vector<IORobot> robots_;
};

}  // namespace orv
