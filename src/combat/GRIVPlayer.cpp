/*
 * Turns a hit on the player's tank into one of several outcomes and keeps the list of fire
 * handlers. Destroy tests shield, boat and level 4 in that order, and the first that applies ends
 * the call; otherwise _Explode runs. State is spread over this component's stats, the GRIVItem on
 * the same object and the values in GRIVDataManager, so an outcome may have to update more than
 * one of them.
 */
#include "combat/GRIVPlayer.h"

#include <algorithm>

#include "audio/GRIVSoundManager.h"
#include "audio/GRIVVibrationManager.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryPlayer.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/TankPictureEnums.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/core/FindPart.h"
#include "platform/ui/Graphic.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVPlayer::Awake() {
  _boat = FindPart(gameObject(), "Boat");
}

void GRIVPlayer::CarryBoat(bool carried) {
  const int layer = carried ? GRIVPhysicsLayers::kTankPlayerSwimming : kLayerTankPlayer;
  gameObject().SetLayer(layer);
  // Without a boat part the tank itself has still changed layer.
  if (!_boat) return;
  _boat->SetLayer(layer);
  _boat->SetActive(carried);
}

void GRIVPlayer::Init(int level, int hp, float speed, int bullets, float rate, GRIVTankType type) {
  InitTank(level, hp, speed, bullets, rate, isItemTank, isGoldTank, indexPos, indexTank, type);
}

// Ids come from a counter that is not rewound, so a stale id cannot remove a handler added later.
GRIVPlayer::ActionId GRIVPlayer::AddActionFire(std::function<void()> handler) {
  const ActionId id = _nextAction++;
  actionFire.emplace_back(id, std::move(handler));
  return id;
}

void GRIVPlayer::RemoveActionFire(ActionId id) {
  std::erase_if(actionFire, [id](const auto& entry) { return entry.first == id; });
}

void GRIVPlayer::FireBullet() {
  // A handler may change the list; run the ones attached now.
  const auto handlers = actionFire;
  for (const auto& [id, handler] : handlers) handler();
}

void GRIVPlayer::Destroy() {
  auto* item = GetComponent<GRIVItem>();
  // A tank with no hit points left ignores further hits, as does one without the item component.
  if (!item || Hp() <= 0) return;
  Engine& e = engine();
  GRIVSoundManager::Instance(e).PlayEffect(levelTank <= 2 ? GRIVSoundEnum::EFFECT_TANK_NORMAL
                                                          : GRIVSoundEnum::FIRE_TANK_3_4);
  // Tested after the sound, so a shielded hit is still heard.
  if (item->itemShield > 0) return;

  auto& directory = GRIVGetComponent::Instance(e);
  GRIVTankManager* tanks = directory.TankManager();
  if (GRIVDataManager::GetItemSwimming()) {
    // The boat takes the hit and is lost.
    if (tanks) tanks->SwitchItemShip();
    CarryBoat(false);
    item->itemShip = false;
    return;
  }

  GRIVVibrationManager::Instance(e).Vibrate(250);
  // Level 4 survives the hit by dropping to 3. Nothing in this block writes levelTank, so the
  // picture call is given the literal 3, and the remaining set-up goes to SetupWhenTankLv4DownLv3.
  if (levelTank == 4) {
    GRIVDataManager::SetCountTankLevelDown(GRIVDataManager::GetCountTankLevelDown() + 1);
    GRIVDataManager::SetLevelTankPlayer(3);
    if (tanks) {
      const int direction = GRIVTankManager::GetIndexDirectionTank(WholeDegrees(transform().eulerZ()));
      if (tanks->spriteManager) {
        tanks->spriteManager->ChangeImageMoveTank(gameObject(), direction, 3, INDEX_TANK::TANK_PLAYER);
      }
      tanks->SetupWhenTankLv4DownLv3(gameObject());
    }
    return;
  }
  _Explode();
}

void GRIVPlayer::_Explode() {
  Engine& e = engine();
  auto& directory = GRIVGetComponent::Instance(e);
  auto* item = GetComponent<GRIVItem>();
  // Decides the whole outcome: the level-down count, the popup and the comeback all depend on this
  // one reading.
  const bool spareTank = item && item->itemTank > 0;
  if (spareTank) GRIVDataManager::SetCountTankLevelDown(GRIVDataManager::GetCountTankLevelDown() + 1);
  if (GRIVBulletManager* bullets = directory.BulletManager()) bullets->ShowEffectTank(transform().position());
  gameObject().SetActive(false);
  GRIVSoundManager::Instance(e).PlayEffect(GRIVSoundEnum::EFFECT_TANK_NORMAL);
  // With no spare tank the tank stays inactive, and its stats and stored level are left untouched.
  if (!spareTank) {
    if (GRIVGamePlayManager* match = directory.GamePlayManager()) match->ShowPopupOneMoreChance();
    return;
  }
  // The fire button ignores touches until the tank is back.
  if (GameObject* fire = e.Find(kFireButtonName)) {
    if (auto* graphic = fire->GetComponent<Graphic>()) graphic->raycastTarget = false;
  }
  GRIVDataManager::SetLevelTankPlayer(1);
  // The kind outlives the explosion and picks the rate table: at level 1 a laser tank gets
  // 0.10285, others 0.0935.
  const bool laser = tankType == GRIVTankType::TANK_PLAYER_LASER;
  Init(1, GRIVDictionaryPlayer::DicHP().at(1), GRIVDictionaryPlayer::DicSpeeds().at(1),
       GRIVDictionaryPlayer::DicNumberBullets().at(1),
       (laser ? GRIVDictionaryPlayer::DicRateOfFireLaser() : GRIVDictionaryPlayer::DicRateOfFire()).at(1),
       tankType);
  if (GRIVTankManager* tanks = directory.TankManager(); tanks && tanks->spriteManager) {
    tanks->spriteManager->ChangeImageMoveTank(
        gameObject(), GRIVTankManager::GetIndexDirectionTank(WholeDegrees(transform().eulerZ())), 1,
        INDEX_TANK::TANK_PLAYER);
  }
  // Comes last, when the level 1 stats and picture are already in place.
  if (GRIVItemManager* items = directory.ItemManager()) items->UseItemTank(gameObject());
}

}  // namespace orv
