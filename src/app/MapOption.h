#pragma once

#include <string>
#include <string_view>

namespace orv {

// The command line's --map: "N" plays campaign position N (0 to 419), "nice:N" picture map N (1 to 17),
// "own:FILE" the own map file FILE of the data folder, unsaved.
//
// Why the text names no map that can be played, for the player; empty when it names one whose record reads
// (from the open content packs, or from the data folder). Writes nothing.
std::string CheckMapOption(std::string_view text);
// Records a choice CheckMapOption accepted in the profile, as the map selection does: a campaign position
// also gets the campaign records the selection screen prepares, so that a fresh profile plays the map and
// enemies the screen would have chosen.
void ApplyMapOption(std::string_view text);

}  // namespace orv
