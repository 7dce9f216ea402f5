#pragma once

#include <string_view>

namespace orv {

class Engine;

// The first scene of the app: the pack component opens the content packs, then what was found is shown (or the
// error screen, if packs are broken). The start-up of the menus takes over from the summary once they exist.
inline constexpr std::string_view kStartupSceneName = "Startup";
void BuildStartupScene(Engine& engine);

}  // namespace orv
