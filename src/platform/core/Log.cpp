/*
 * Funnels log lines from any thread through one shared sink, which holds the open file, the
 * console threshold and the mutex that guards both. Its functions take that mutex for their whole
 * run, so concurrent lines do not mix.
 */
#include "platform/core/Log.h"

#include <fstream>
#include <iostream>

namespace orv {

namespace {
struct Sink {
  std::mutex mutex;
  std::ofstream file;
  Log::Level consoleLevel = Log::Level::Debug;
};

Sink& TheSink() {
  // Made on first use, so logging also works during static initialisation.
  static Sink sink;
  return sink;
}

std::string_view Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Debug:
      return "";
    case Log::Level::Info:
      return "[info] ";
    case Log::Level::Warn:
      return "[warn] ";
    case Log::Level::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

bool Log::SetFile(const std::filesystem::path& path) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  // The old file is closed first, so a failed open leaves file output off.
  sink.file.close();
  if (path.empty()) return true;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  sink.file.open(path, std::ios::app);
  return sink.file.is_open();
}

void Log::SetConsoleLevel(Level level) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  sink.consoleLevel = level;
}

void Log::Write(Level level, std::string_view text) {
  Sink& sink = TheSink();
  std::lock_guard lock(sink.mutex);
  const std::string_view prefix = Prefix(level);
  if (level >= sink.consoleLevel) std::cerr << prefix << text << '\n';
  // Flushed per line so the latest lines survive a crash.
  if (sink.file.is_open()) sink.file << prefix << text << '\n' << std::flush;
}

}  // namespace orv
