#pragma once

#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

namespace orv {

// The game's log: plain debug lines and levelled diagnostics, to standard error and, once a file is set, to a
// log file in the data folder. Class-level; safe to use from any thread.
//   Log::Debug() << "spawn " << index;      plain line, as the game's own debug output
//   Log::Warn() << "pack missing: " << name;  "[warn] pack missing: ..."
class Log {
 public:
  enum class Level { Debug, Info, Warn, Error };

  // One line; written when it goes out of scope.
  class Line {
   public:
    explicit Line(Level level) : level_(level) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { Log::Write(level_, text_.str()); }
    template <class T>
    Line& operator<<(const T& value) {
      text_ << value;
      return *this;
    }

   private:
    Level level_;
    std::ostringstream text_;
  };

  static Line Debug() { return Line(Level::Debug); }
  static Line Info() { return Line(Level::Info); }
  static Line Warn() { return Line(Level::Warn); }
  static Line Error() { return Line(Level::Error); }

  // Appends to this file from now on (made with its folder if missing); an empty path stops file output.
  static bool SetFile(const std::filesystem::path& path);
  // Lines below this level do not reach standard error (the file gets everything).
  static void SetConsoleLevel(Level level);
  static void Write(Level level, std::string_view text);
};

}  // namespace orv
