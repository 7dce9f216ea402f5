#pragma once

#include <string_view>

namespace orv {

class Engine;

// The menu scene: the main buttons, the settings, rating, lives, quit and leaderboard-notice popups, and the
// stage and map selection. Built after the content packs are open (they hold its pictures).
inline constexpr std::string_view kSceneMenuName = "SceneMenu";
void BuildSceneMenu(Engine& engine);

}  // namespace orv
