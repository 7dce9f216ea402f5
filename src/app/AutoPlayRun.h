#pragma once

namespace orv {

class Engine;

// The scripted player of `--autoplay`: a new run starts on the chosen map as from the menu (two spare tanks,
// score 0), the player plays one match, and its result is printed when the match is over; then the run ends.
void AddAutoPlayer(Engine& engine);

}  // namespace orv
