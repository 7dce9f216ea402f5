#pragma once

#include "platform/core/Ref.h"
#include "profile/GRIVSingleton.h"

namespace orv {

class GRIVBulletManager;
class GRIVExplosion;
class GRIVGamePlayManager;
class GRIVHeadQuater;
class GRIVItemManager;
class GRIVMapManager;
class GRIVTankController;
class GRIVTankManager;

// The battle scene's directory of its main services. Components on tanks, bullets, tiles and pick-ups reach
// the managers through it. It outlives scenes: a reference that went with its scene is looked up again on the
// next access. An accessor answers nullptr where its service does not exist (outside the battle scene).
class GRIVGetComponent : public GRIVSingleton<GRIVGetComponent> {
 public:
  GRIVTankManager* TankManager();
  GRIVBulletManager* BulletManager();
  GRIVItemManager* ItemManager();
  GRIVGamePlayManager* GamePlayManager();
  GRIVMapManager* MapManager();
  GRIVExplosion* Explosion();
  GRIVHeadQuater* HeadQuater();
  GRIVTankController* TankController();
  // The player's tank: the object named "TankPlayer".
  GameObject* TankPlayer();

 protected:
  void Awake() override;

 private:
  template <class T>
  T* OnTagged(const char* tag) const;
  template <class T>
  T* Fresh(Ref<T>& cached);

  Ref<GRIVTankManager> _tankManager;
  Ref<GRIVBulletManager> _bulletManager;
  Ref<GRIVItemManager> _itemManager;
  Ref<GRIVGamePlayManager> _gamePlayManager;
  Ref<GRIVMapManager> _mapManager;
  Ref<GRIVExplosion> _explosion;
  Ref<GRIVHeadQuater> _headQuater;
  Ref<GRIVTankController> _tankController;
  Ref<GameObject> _tankPlayer;
};

}  // namespace orv
