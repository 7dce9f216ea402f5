/*
 * Awake asks for the services by tag, and after that the accessors hand out the cached references.
 * Before it is returned, a reference is checked and, when its object is gone or about to go,
 * replaced by a new search of the scene. A search that finds nothing leaves the reference empty,
 * so the next access tries again.
 */
#include "match/GRIVGetComponent.h"

#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVTankController.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVTankManager.h"

namespace orv {

namespace {
constexpr const char* kTankPlayerName = "TankPlayer";
}

template <class T>
T* GRIVGetComponent::OnTagged(const char* tag) const {
  GameObject* holder = engine().FindWithTag(tag);
  return holder ? holder->GetComponent<T>() : nullptr;
}

template <class T>
T* GRIVGetComponent::Fresh(Ref<T>& cached) {
  // An object waiting for destruction still answers as alive, so it is tested separately;
  // otherwise a caller could get a service of the scene being torn down. The new search goes by
  // type, not by tag.
  if (!cached || cached->gameObject().destroyPending()) cached = engine().FindObjectOfType<T>();
  return cached.get();
}

void GRIVGetComponent::Awake() {
  // Only the instance accepted as the singleton fills its references.
  if (!AwakeSingleton()) return;
  _tankManager = OnTagged<GRIVTankManager>("TankManager");
  // Two components can share one tagged object, as here and for the headquarters below.
  _tankController = OnTagged<GRIVTankController>("TankManager");
  _bulletManager = OnTagged<GRIVBulletManager>("BulletManager");
  _itemManager = OnTagged<GRIVItemManager>("ItemManager");
  _gamePlayManager = OnTagged<GRIVGamePlayManager>("GamePlayManager");
  _headQuater = OnTagged<GRIVHeadQuater>("GamePlayManager");
  _mapManager = OnTagged<GRIVMapManager>("MapManager");
  _explosion = OnTagged<GRIVExplosion>("MapManager");
  _tankPlayer = engine().Find(kTankPlayerName);
}

GRIVTankManager* GRIVGetComponent::TankManager() {
  return Fresh(_tankManager);
}
GRIVBulletManager* GRIVGetComponent::BulletManager() {
  return Fresh(_bulletManager);
}
GRIVItemManager* GRIVGetComponent::ItemManager() {
  return Fresh(_itemManager);
}
GRIVGamePlayManager* GRIVGetComponent::GamePlayManager() {
  return Fresh(_gamePlayManager);
}
GRIVMapManager* GRIVGetComponent::MapManager() {
  return Fresh(_mapManager);
}
GRIVExplosion* GRIVGetComponent::Explosion() {
  return Fresh(_explosion);
}
GRIVHeadQuater* GRIVGetComponent::HeadQuater() {
  return Fresh(_headQuater);
}
GRIVTankController* GRIVGetComponent::TankController() {
  return Fresh(_tankController);
}

GameObject* GRIVGetComponent::TankPlayer() {
  if (!_tankPlayer || _tankPlayer->destroyPending()) _tankPlayer = engine().Find(kTankPlayerName);
  return _tankPlayer.get();
}

}  // namespace orv
