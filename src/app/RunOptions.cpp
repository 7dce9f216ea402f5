#include "app/RunOptions.h"

#include <charconv>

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
  if (w.ptr != begin + x || h.ptr != end || w.ec != std::errc() || h.ec != std::errc()) return false;
  if (width < 64 || height < 64 || width > 8192 || height > 8192) return false;
  options.width = width;
  options.height = height;
  return true;
}

}  // namespace orv
