#pragma once

#include <string_view>

namespace orv {

class Engine;

// The first scene of the app: the pack component opens the content packs (or puts up the error screen if
// packs are broken), then the start-up component loads the menu behind the intro picture and the loading bar.
inline constexpr std::string_view kStartupSceneName = "Startup";
void BuildStartupScene(Engine& engine);

}  // namespace orv
