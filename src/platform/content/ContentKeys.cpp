/*
 * Chooses each key between a built-in default and an environment variable, and checks the shape of
 * a key. The environment is read again on every call, so nothing is cached between FileKey,
 * NameKey and Overridden.
 */
#include "platform/content/ContentKeys.h"

#include <cctype>
#include <cstdlib>

#include "ContentKeyDefaults.h"
#include "platform/core/Log.h"

namespace orv {

namespace {

constexpr std::size_t kRunLength = 40;
constexpr std::size_t kRoleLength = 4;

bool AllOf(std::string_view text, int (*test)(int)) {
  for (const char c : text) {
    // The cast matters: the <cctype> tests are undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (!test(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The environment's value if it is a well-formed key; a malformed one is reported and ignored.
std::string FromEnvironment(const char* variable, std::string fallback) {
  const char* value = std::getenv(variable);
  // An empty variable counts as unset and is not reported.
  if (!value || !*value) return fallback;
  if (!ContentKeys::IsWellFormed(value)) {
    Log::Warn() << variable << " is not a well-formed key (61 characters: 40 letters and digits, '_', a "
                << "four-letter word, a suffix); using the built-in key";
    return fallback;
  }
  return value;
}

}  // namespace

std::string ContentKeys::DefaultFileKey() {
  return ORVELLO_DEFAULT_FILE_KEY;
}
std::string ContentKeys::DefaultNameKey() {
  return ORVELLO_DEFAULT_NAME_KEY;
}

std::string ContentKeys::FileKey() {
  return FromEnvironment("ORVELLO_FILE_KEY", DefaultFileKey());
}
std::string ContentKeys::NameKey() {
  return FromEnvironment("ORVELLO_NAME_KEY", DefaultNameKey());
}

bool ContentKeys::Overridden() {
  // Compares values, not the presence of variables: one that is malformed or equal to the default
  // does not count.
  return FileKey() != DefaultFileKey() || NameKey() != DefaultNameKey();
}

bool ContentKeys::IsWellFormed(std::string_view key) {
  // The length test comes first because it keeps the index and the substr calls in range; it
  // leaves 61 - 40 - 1 - 4 = 16 characters for the suffix.
  if (key.size() != kLength || key[kRunLength] != '_') return false;
  const auto role = key.substr(kRunLength + 1, kRoleLength);
  const auto suffix = key.substr(kRunLength + 1 + kRoleLength);
  return AllOf(key.substr(0, kRunLength), std::isalnum) && AllOf(role, std::isalpha) &&
         AllOf(suffix, std::isalnum);
}

}  // namespace orv
