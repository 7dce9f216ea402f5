/*
 * Maps a colour and level to a picture and a track animation and applies them to a tank together
 * with its facing. The three steps are independent, so a tank lacking a renderer or an animation
 * still gets the rest.
 */
#include "combat/GRIVSpriteManager.h"

#include "combat/GRIVAnimControll.h"
#include "combat/TankDirection.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/GRIVDataManager.h"

namespace orv {

// Points at one of this object's own sets; a skin index other than the laser's gives yellow. The
// choice is kept until this runs again, so call it after the skin changes.
void GRIVSpriteManager::_ChangeSkinTankPlayer() {
  imaTankPlayer = GRIVDataManager::IndexSkinTankPlayer() == static_cast<int>(SKIN_TANK::TANK_LASER)
                      ? &imgTankLaser
                      : &imgTankYellow;
}

const GRIVSpriteManager::TankLooks& GRIVSpriteManager::Looks(INDEX_TANK colour) const {
  switch (colour) {
    case INDEX_TANK::TANK_GREY:
      return imgTankGrey;
    case INDEX_TANK::TANK_GREEN:
      return imgTankGreen;
    case INDEX_TANK::TANK_RED:
      return imgTankRed;
    case INDEX_TANK::TANK_PLAYER:
      break;
  }
  // Reached for the player's colour, and for a value outside the listed ones.
  return *imaTankPlayer;
}

void GRIVSpriteManager::ChangeImageMoveTank(GameObject& objectTanks, int indexMoveTanks, int levelTanks,
                                            INDEX_TANK sellectTank) {
  const TankLooks& looks = Looks(sellectTank);
  // Level 4 becomes index 3; a level outside 1 to 4, such as 7, falls back to index 0.
  const std::size_t level = static_cast<std::size_t>(levelTanks >= 1 && levelTanks <= 4 ? levelTanks - 1 : 0);
  if (auto* picture = objectTanks.GetComponentInChildren<SpriteRenderer>(true))
    picture->SetSprite(looks.pictures[level]);
  if (auto* animation = objectTanks.GetComponentInChildren<GRIVAnimControll>(true)) {
    animation->SetTrack(looks.tracks[level]);
  }
  if (const std::optional<TankDirection> facing = TankDirectionOf(indexMoveTanks))
    objectTanks.transform().SetEulerZ(FacingDegrees(*facing));
}

}  // namespace orv
