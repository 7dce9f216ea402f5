/*
 * Works out the game's folders anew on each call: an override wins, then come the environment and
 * the place of the executable. Apart from the test for an installed data directory, nothing here
 * creates a folder or checks that it exists, so a returned path may still be missing. The
 * overrides are shared without a lock and belong before the first lookup.
 */
#include "platform/files/AppFolders.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace orv {

namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; it would otherwise make the folders relative to the working
  // directory.
  return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

// Output of `xdg-user-dir DESKTOP`, or empty. The command and its argument are fixed.
std::filesystem::path XdgDesktop() {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("xdg-user-dir DESKTOP 2>/dev/null", "r"), pclose);
  if (!pipe) return {};
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

void AppFolders::SetPersistentDataOverride(std::filesystem::path folder) {
  persistentOverride_ = std::move(folder);
}

void AppFolders::SetAppDataOverride(std::filesystem::path folder) {
  appDataOverride_ = std::move(folder);
}

std::filesystem::path AppFolders::AppData() {
  if (!appDataOverride_.empty()) return appDataOverride_;
  const auto exe = ExecutableFolder();
  // An executable in /usr/bin leads to /usr/share/orvello.
  const auto installed = exe.parent_path() / "share" / "orvello";
  std::error_code error;
  return std::filesystem::is_directory(installed, error) ? installed : exe;
}

std::filesystem::path AppFolders::StreamingAssets() {
  return AppData() / "StreamingAssets";
}

std::filesystem::path AppFolders::PersistentData() {
  if (!persistentOverride_.empty()) return persistentOverride_;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, so the data does not move with the working directory.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "orvello";
  return Home() / ".local" / "share" / "orvello";
}

std::filesystem::path AppFolders::Desktop() {
  auto desktop = XdgDesktop();
  return desktop.empty() ? Home() / "Desktop" : desktop;
}

}  // namespace orv
