#pragma once

#include <string_view>

namespace orv {

class Engine;

// The battle scene: builds the battlefield from the map the profile names and one match on it. The objects
// are made in the start order the battle needs (map manager, tank manager, match controller) and their
// fields set as the scene file of an editor would.
inline constexpr std::string_view kScenePlayName = "ScenePlay";
void BuildScenePlay(Engine& engine);

}  // namespace orv
