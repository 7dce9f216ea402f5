#pragma once

#include <string>
#include <string_view>

namespace orv {

// UTF-8 text as UTF-16 code units, the character units of the platform's managed strings. A byte sequence
// that is not UTF-8 becomes U+FFFD, one per bad byte.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace orv
