#pragma once

namespace orv {

class Engine;

// A small scene that exercises the engine core (objects, routines, delayed calls, tweens, destroys) and
// prints a report line each second of game time. The default scene until the game's own scenes are
// registered.
void BuildSmokeScene(Engine& engine);

}  // namespace orv
