/*
 * Parses the screen size and step texts of the command line into RunOptions. Both functions fill
 * local values first and touch the options only when the whole text has passed, so a false result
 * leaves them unchanged.
 */
#include "app/RunOptions.h"

#include <charconv>

#include "platform/input/Key.h"

namespace orv {

bool ParseScreenSize(const std::string& text, RunOptions& options) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int width = 0;
  int height = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto w = std::from_chars(begin, begin + x, width);
  const auto h = std::from_chars(begin + x + 1, end, height);
  // Each number must reach the end of its part: "1280x720" passes, "1280x720p" fails because the
  // second number stops at the p.
  if (w.ptr != begin + x || h.ptr != end || w.ec != std::errc() || h.ec != std::errc()) return false;
  if (width < 64 || height < 64 || width > 8192 || height > 8192) return false;
  options.width = width;
  options.height = height;
  return true;
}

bool ParseRunStep(const std::string& text, RunOptions& options) {
  const auto first = text.find(':');
  // Only the first two colons split the text, so "1.5:click:A:B" has the target "A:B". An empty
  // target is refused.
  const auto second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos || second + 1 >= text.size()) return false;
  RunStep step;
  const char* begin = text.data();
  const auto at = std::from_chars(begin, begin + first, step.at);
  if (at.ptr != begin + first || at.ec != std::errc() || step.at < 0) return false;
  const std::string kind = text.substr(first + 1, second - first - 1);
  if (kind == "click") {
    step.kind = RunStep::Kind::Click;
  } else if (kind == "scene") {
    step.kind = RunStep::Kind::Scene;
  } else if (kind == "key") {
    step.kind = RunStep::Kind::Key;
    // An unknown key name is refused here, before the run starts, rather than when its step comes
    // due.
    if (KeyFromName(text.substr(second + 1)) == Key::Unknown) return false;
  } else {
    return false;
  }
  step.target = text.substr(second + 1);
  options.steps.push_back(std::move(step));
  return true;
}

}  // namespace orv
