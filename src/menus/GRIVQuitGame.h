#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// The quit question of the menu, which the back key opens when nothing else of the menu is open (on platforms
// that have a back key: Escape or a pad's B on desktop).
class GRIVQuitGame : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> _popupQuitGame;

  void OnClickButtonQuitGame();
  void OnClickStayQuitGame();
  void ShowPopupQuitGame(bool value);
};

}  // namespace orv
