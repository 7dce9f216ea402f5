#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

// The back key in the menu asks before the game ends (on platforms that have a back key: Escape on desktop).
class GRIVQuitGame : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> _popupQuitGame;

  void OnClickButtonQuitGame();
  void OnClickStayQuitGame();
  void ShowPopupQuitGame(bool value);

 protected:
  void Update() override;
};

}  // namespace orv
