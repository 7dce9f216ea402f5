#pragma once

namespace orv {

class Engine;

// The scripted player of `--autoplay`: it plays one match of the battle started on the chosen map, and its
// result is printed when the match is over; then the run ends.
void AddAutoPlayer(Engine& engine);

}  // namespace orv
