#pragma once

#include <string_view>

namespace orv {

// The command line's --map: "N" plays campaign position N (0 to 419, map N + 1), "nice:N" picture map N
// (1 to 17), "own:FILE" the own map file FILE of the data folder, unsaved. Records the choice in the profile
// as the map selection does. False for text that names no map.
bool ApplyMapOption(std::string_view text);

}  // namespace orv
