#pragma once

namespace orv {

class GameObject;
class MenuWidgets;

// Builds the options page (hidden) under `parent`, with the small popup that waits for a new key; returns the
// page's root, which the settings popup opens.
GameObject& BuildOptionsPage(MenuWidgets& ui, GameObject& parent);

}  // namespace orv
