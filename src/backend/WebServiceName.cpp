/*
 * Fills a numbered text format in one pass from left to right, so braces inside an inserted value
 * are never taken for placeholders.
 */
#include "backend/WebServiceName.h"

#include "platform/codec/Decimal.h"

namespace orv {

std::string WebServiceName::Fill(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string filled;
  std::size_t at = 0;
  while (at < format.size()) {
    const std::size_t open = format.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
    if (close == std::string_view::npos) break;
    filled.append(format.substr(at, open - at));
    const auto index = ParseDecimal<std::size_t>(format.substr(open + 1, close - open - 1));
    // With two values, "{1}" gives the second and "{2}" is copied unchanged.
    if (index && *index < values.size()) {
      filled.append(*(values.begin() + *index));
    } else {
      filled.append(format.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  // Copies what follows the last placeholder, including an unclosed "{".
  filled.append(format.substr(std::min(at, format.size())));
  return filled;
}

}  // namespace orv
