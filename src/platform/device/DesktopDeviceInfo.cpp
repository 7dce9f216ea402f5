/*
 * Answers questions about the device on a Linux desktop from system files, uname and the settings
 * store, and opens links through xdg-open. The identifier is made once, saved in the settings and
 * then kept in memory; model, system name and reachability are read afresh on each call. Missing
 * system files lead to fallback values rather than errors.
 */
#include "platform/device/DesktopDeviceInfo.h"

#include <openssl/rand.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/Programs.h"
#include "platform/storage/Settings.h"

namespace orv {

namespace {

constexpr std::size_t kIdentifierBytes = 20;

std::string Trim(std::string text) {
  // Takes an unsigned char because std::isspace is undefined for negative values, which plain char
  // can hold for non-ASCII bytes.
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
  // The reverse search stops at the last character that is not a space, and base() points just
  // after it. Blank text is already empty by now, so this erases nothing.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
  return text;
}

std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  // If the file cannot be opened, line stays empty, which Model takes as no value.
  std::getline(in, line);
  return Trim(line);
}

bool IsIdentifier(const std::string& text) {
  // Two hex digits per byte make 40 characters. Just lower case passes, matching what
  // NewIdentifier writes.
  return text.size() == 2 * kIdentifierBytes && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string NewIdentifier() {
  std::array<unsigned char, kIdentifierBytes> bytes{};
  // RAND_bytes returns 1 on success; on another result the bytes come from std::random_device
  // instead.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  // High half first, so byte 0xa7 becomes "a7".
  for (unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 0x0f]};
  return hex;
}

// A routing table line whose destination is all zeros, on an interface other than loopback, marks a default
// route. Both tables list the interface name in their own column.
bool HasDefaultRoute(const char* table, std::size_t destinationColumn, std::size_t interfaceColumn,
                     const std::string& anyDestination) {
  std::ifstream in(table);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> columns;
    for (std::string column; fields >> column;) columns.push_back(column);
    // Lines too short to hold both columns are skipped, which keeps the lookups below within
    // bounds.
    if (columns.size() <= std::max(destinationColumn, interfaceColumn)) continue;
    if (columns[destinationColumn] == anyDestination && columns[interfaceColumn] != "lo") return true;
  }
  return false;
}

}  // namespace

std::string DesktopDeviceInfo::UniqueIdentifier() {
  if (!identifier_.empty()) return identifier_;
  SettingsStore& store = Settings::Store();
  identifier_ = store.GetString(kIdentifierKey);
  // Covers both a first run and a stored value of the wrong form; either way a new identifier
  // replaces it.
  if (!IsIdentifier(identifier_)) {
    identifier_ = NewIdentifier();
    store.SetString(kIdentifierKey, identifier_);
    // If saving fails, the identifier still serves for as long as this object lives, but a later
    // run may have to make another.
    if (!store.Save()) Log::Warn() << "device: the new device identifier could not be stored";
  }
  return identifier_;
}

std::string DesktopDeviceInfo::Model() {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  // The product name decides: without it the vendor is ignored and the machine type is used, as in
  // "PC x86_64".
  if (!product.empty()) return vendor.empty() ? product : product + " (" + vendor + ")";
  utsname names{};
  uname(&names);
  return std::string("PC ") + names.machine;
}

std::string DesktopDeviceInfo::OperatingSystem() {
  std::string pretty = "Linux";
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME=". The value may be quoted in the file, so quotes are
    // removed. Without such a line the name stays "Linux".
    pretty = line.substr(12);
    std::erase(pretty, '"');
  }
  utsname names{};
  uname(&names);
  return pretty + " (" + names.sysname + " " + names.release + " " + names.machine + ")";
}

std::string DesktopDeviceInfo::StoreIdentifier() {
  return ORVELLO_STORE_ID;
}

std::string DesktopDeviceInfo::AppVersion() {
  return ORVELLO_VERSION;
}

bool DesktopDeviceInfo::OpenURL(const std::string& url) {
  // Nothing waits for the browser, so a missing opener is the one failure seen here.
  if (!Programs::Find("xdg-open")) {
    Log::Warn() << "no xdg-open to open " << url;
    return false;
  }
  // A grandchild runs xdg-open, so that nothing waits for the browser and no zombie is left behind.
  const pid_t child = fork();
  if (child < 0) {
    Log::Warn() << "cannot start xdg-open for " << url;
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      // The URL is passed as a single argument with no shell in between, so its characters are not
      // interpreted by one.
      execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
      // Reached just when exec fails. _exit skips the exit handlers and the flushing of output
      // buffers copied from the parent.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // Collects the intermediate child, which exits at once, so this wait is short. The status is
  // that child's, not the one of xdg-open.
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

NetworkReachability DesktopDeviceInfo::Reachability() {
  // The IPv4 table has the interface in column 0 and the destination in column 1 as 8 hex digits;
  // the IPv6 table has the destination first, as 32 digits, and the interface in column 9. A
  // default route in either is enough.
  const bool routed = HasDefaultRoute("/proc/net/route", 1, 0, "00000000") ||
                      HasDefaultRoute("/proc/net/ipv6_route", 0, 9, std::string(32, '0'));
  // A route says nothing about the kind of link, so a connected machine is reported as being on a
  // local network.
  return routed ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace orv
