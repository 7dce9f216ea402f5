#pragma once

#include <array>

#include "combat/TankPictureEnums.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

// Chooses a tank's picture by colour and level and turns the tank to face its direction. On the object named
// "SpriteTankManager". Pictures face up; the tank object is turned.
class GRIVSpriteManager : public Component {
 public:
  // One picture per level 1 to 4, set when the scene is built; the track animation of each goes with it.
  struct TankLooks {
    std::array<Sprite, 4> pictures;
    std::array<SpriteAnimationClip, 4> tracks;
  };
  TankLooks imgTankYellow;
  TankLooks imgTankGrey;
  TankLooks imgTankGreen;
  TankLooks imgTankRed;
  TankLooks imgTankLaser;

  // Shows the picture of `sellectTank` at `levelTanks` on the tank and turns it to direction `indexMoveTanks`
  // (0 up, 1 down, 2 right, 3 left; any other value keeps its facing).
  void ChangeImageMoveTank(GameObject& objectTanks, int indexMoveTanks, int levelTanks,
                           INDEX_TANK sellectTank);
  // The player's pictures of the chosen skin.
  void _ChangeSkinTankPlayer();

  const TankLooks& Looks(INDEX_TANK colour) const;

 protected:
  void Awake() override { _ChangeSkinTankPlayer(); }

 private:
  const TankLooks* imaTankPlayer = &imgTankYellow;
};

}  // namespace orv
