#pragma once

namespace orv {

class GameObject;
class GRIVGameMenuManager;
class MenuWidgets;

// Builds the stage and map selection (hidden) under `parent` and hands it to the menu controller: the
// play-mode list with the stage strip, the picture maps and the own maps' entry, the 12 stage panels, the
// tank-skin chooser and the message popup.
void BuildSelectionScreen(MenuWidgets& ui, GameObject& parent, GRIVGameMenuManager& menu);

}  // namespace orv
