#pragma once

#include <string_view>

namespace orv {

class Engine;

// The editor scene: the battlefield's grid to draw on, the material, skin and background choosers, and the
// save, start and play-now panels. Objects are made and their fields set as the scene file of an editor
// would.
inline constexpr std::string_view kSceneConstructionName = "SceneConstruction";
void BuildSceneConstruction(Engine& engine);

}  // namespace orv
