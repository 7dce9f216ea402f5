/*
 * Carries each shot from the trigger to the pool. Firing checks the tank's limit, takes a free or
 * new bullet, fills in its data, places it and starts a tween; a hit or the end of the tween then
 * recycles it. The per-tank lists and the pools' used maps both track bullets by serial, so taking
 * and recycling must keep them in step.
 */
#include "combat/GRIVBulletManager.h"

#include <algorithm>
#include <cmath>

#include "audio/GRIVSoundManager.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVTankBase.h"
#include "combat/GRIVTrigger.h"
#include "combat/GRIVTriggerBulletBot.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/Engine.h"
#include "profile/GRIVDataManager.h"

namespace orv {

const std::map<GRIVTankType, GRIVBulletType>& GRIVBulletManager::dicTankType() {
  // Fortresses fire the same bullets as enemy tanks.
  static const std::map<GRIVTankType, GRIVBulletType> table{
      {GRIVTankType::TANK_PLAYER_NORMAL, GRIVBulletType::BULLET_NORMAL},
      {GRIVTankType::TANK_PLAYER_LASER, GRIVBulletType::BULLET_LESER},
      {GRIVTankType::TANK_HELP, GRIVBulletType::BULLET_HELP},
      {GRIVTankType::TANK_ENEMY_BOT, GRIVBulletType::BULLET_BOT},
      {GRIVTankType::TANK_ENEMY_FORTERSS, GRIVBulletType::BULLET_BOT}};
  return table;
}

// How many bullets a tank of each level may have in the air. It is read with at(), so a level
// outside 1 to 4 throws.
const std::map<int, int>& GRIVBulletManager::levelBullets() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 2}, {4, 2}};
  return table;
}

// Only the player's shots use this table; helpers and enemies pass a damage of 1.
const std::map<int, int>& GRIVBulletManager::dameBullets() {
  static const std::map<int, int> table{{1, 1}, {2, 1}, {3, 1}, {4, 2}};
  return table;
}

// Facing angle to direction index, with the same numbering as DIRECTION_BULLET and GRIVBullet's
// parameterBullet. The four tables keyed by angle must share the same keys, since _Launch reads
// them all with one angle.
const std::map<int, int>& GRIVBulletManager::directionTank() {
  static const std::map<int, int> table{{0, 0}, {180, 1}, {270, 2}, {90, 3}};
  return table;
}

const std::map<int, Vec2>& GRIVBulletManager::dicOffsetPosition() {
  static const std::map<int, Vec2> table{{0, {0, 1}}, {180, {0, -1}}, {270, {1, 0}}, {90, {-1, 0}}};
  return table;
}

// Bullet pictures face up at 0 degrees, so the rotation equals the facing angle.
const std::map<int, float>& GRIVBulletManager::dicOffsetQuaternion() {
  static const std::map<int, float> table{{0, 0}, {180, 180}, {270, 270}, {90, 90}};
  return table;
}

const std::map<int, GRIVBulletManager::DIRECTION_BULLET>& GRIVBulletManager::directionBullet() {
  static const std::map<int, DIRECTION_BULLET> table{{0, DIRECTION_BULLET::UP},
                                                     {180, DIRECTION_BULLET::DOWN},
                                                     {270, DIRECTION_BULLET::RIGHT},
                                                     {90, DIRECTION_BULLET::LEFT}};
  return table;
}

// --- firing

void GRIVBulletManager::FireBulletPlayer() {
  GameObject* tank = GRIVGetComponent::Instance(engine()).TankPlayer();
  const auto* base = tank ? tank->GetComponent<GRIVTankBase>() : nullptr;
  if (!base) return;
  // The bullet is taken before the sound and the shot counter, so a refused shot is neither heard
  // nor counted.
  GameObject* bullet = _TakeBullet(*tank, *base);
  if (!bullet) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::EFFECT_FIRE_BULLET);
  GRIVDataManager::SetCountFireBullet(GRIVDataManager::GetCountFireBullet() + 1);
  // The laser leaves from the tank's centre; the normal gun in front of it.
  const bool laser = base->TankType() == GRIVTankType::TANK_PLAYER_LASER;
  // The player's damage comes from the level: 1 for levels 1 to 3 and 2 for level 4.
  _Launch(*bullet, *tank, *base, static_cast<float>(dameBullets().at(base->Level())),
          laser ? Vec2{} : _sizeOffset, _WholeDegrees(*tank));
}

void GRIVBulletManager::FireBulletTankHelp(GameObject& tank) {
  const auto* base = tank.GetComponent<GRIVTankBase>();
  if (!base) return;
  GameObject* bullet = _TakeBullet(tank, *base);
  if (!bullet) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::EFFECT_FIRE_BULLET);
  _Launch(*bullet, tank, *base, 1, _sizeOffset, _WholeDegrees(tank));
}

// The direction comes from the caller rather than from the object's rotation. It must round to a
// quarter turn, or the table lookups in _Launch throw.
void GRIVBulletManager::FireBulletEnemys(GameObject& enemy, float angle) {
  const auto* base = enemy.GetComponent<GRIVTankBase>();
  if (!base) return;
  GameObject* bullet = _TakeBullet(enemy, *base);
  if (!bullet) return;
  // A barrel's shot starts 0.4 from its centre, further out than the 0.325 of a tank.
  const bool barrel = base->TankType() == GRIVTankType::TANK_ENEMY_FORTERSS;
  _Launch(*bullet, enemy, *base, 1, barrel ? Vec2{0.4f, 0.4f} : _sizeOffset, WholeDegrees(angle));
}

// Only a query, which reserves nothing. _TakeBullet applies its own limit by level, so true here
// does not guarantee a shot. An object without a tank component is judged by the rule for other
// tanks.
bool GRIVBulletManager::IsEnoughBullet(const GameObject& tank) const {
  const auto* base = tank.GetComponent<GRIVTankBase>();
  const std::size_t flying = BulletsInFlight(tank);
  const bool player = base && (base->TankType() == GRIVTankType::TANK_PLAYER_NORMAL ||
                               base->TankType() == GRIVTankType::TANK_PLAYER_LASER);
  return player ? flying < 3 : flying == 0;
}

std::size_t GRIVBulletManager::BulletsInFlight(const GameObject& tank) const {
  // Uses find rather than [], so asking about a tank that never fired adds no entry.
  const auto it = numberBullets.find(tank.serial());
  return it == numberBullets.end() ? 0 : it->second.size();
}

// The bullet is entered in the tank's list at once, and only _Recycle takes it out again. At level
// 3 the limit is 2: with one bullet flying a second is granted, and a third gets nullptr until one
// comes back.
GameObject* GRIVBulletManager::_TakeBullet(const GameObject& tank, const GRIVTankBase& base) {
  auto& list = numberBullets[tank.serial()];
  if (static_cast<int>(list.size()) >= levelBullets().at(base.Level())) return nullptr;
  GameObject* bullet = GetBullets(base.TankType());
  if (bullet) list.push_back(bullet->serial());
  return bullet;
}

// The bullet is activated last, once its data, position and flight are set. For a tank at (2, 3)
// facing 90 with an offset of 0.325, the unit vector is (-1, 0), so the shot starts at (1.675, 3).
void GRIVBulletManager::_Launch(GameObject& bullet, GameObject& tank, const GRIVTankBase& base, float damage,
                                Vec2 startOffset, int a) {
  _SetupBullet(bullet, tank.serial(), base.RateOfFire(), base.TankType(), damage, directionTank().at(a), 1);
  const Vec2 unit = dicOffsetPosition().at(a);
  const Vec3 centre = tank.transform().position();
  _SetPositionBullet(bullet, {centre.x + unit.x * startOffset.x, centre.y + unit.y * startOffset.y, centre.z},
                     dicOffsetQuaternion().at(a));
  // The end point is measured from the tank's centre, not from the muzzle, so the start offset
  // does not shift where the flight ends.
  _MoveBullets(bullet, centre.xy(), base.RateOfFire() * kFlightLength, directionBullet().at(a));
  bullet.SetActive(true);
}

int GRIVBulletManager::_WholeDegrees(const GameObject& object) {
  return WholeDegrees(object.transform().eulerZ());
}

void GRIVBulletManager::_SetupBullet(GameObject& bullet, std::uint64_t index, float speed, GRIVTankType type,
                                     float dame, int indexDirection, int indexInList) {
  auto* data = bullet.GetComponent<GRIVBullet>();
  if (!data) return;
  // The index is the firing tank's serial, the same key that numberBullets uses.
  data->SetIndexBullet(index);
  data->SetSpeedBullet(speed);
  data->SetTypeTank(type);
  data->SetDameBullet(dame);
  data->SetParameterBullet(static_cast<float>(indexDirection));
  data->SetIndexInListBullet(indexInList);
}

void GRIVBulletManager::_SetPositionBullet(GameObject& bullet, Vec3 position, float rotationZ) {
  bullet.transform().SetPosition(position);
  bullet.transform().SetEulerZ(rotationZ);
}

// Here speedBullet is a distance and posEnemy the firing tank's centre. A rate of fire of 1 gives
// 145 units in 5 s, an average of 29 units per second; a higher rate covers more ground in the
// same time. Only one axis is tweened, so the other keeps its starting value.
void GRIVBulletManager::_MoveBullets(GameObject& bullet, Vec2 posEnemy, float speedBullet,
                                     DIRECTION_BULLET direction) {
  TweenEngine& tweens = engine().tweens();
  // A bullet back from the pool still holds the paused flight of its last shot.
  tweens.KillAll(bullet);
  TweenHandle flight;
  switch (direction) {
    case DIRECTION_BULLET::UP:
      flight = tweens.MoveY(bullet, posEnemy.y + speedBullet, kFlightSeconds);
      break;
    case DIRECTION_BULLET::DOWN:
      flight = tweens.MoveY(bullet, posEnemy.y - speedBullet, kFlightSeconds);
      break;
    case DIRECTION_BULLET::RIGHT:
      flight = tweens.MoveX(bullet, posEnemy.x + speedBullet, kFlightSeconds);
      break;
    case DIRECTION_BULLET::LEFT:
      flight = tweens.MoveX(bullet, posEnemy.x - speedBullet, kFlightSeconds);
      break;
  }
  // A flight that ends without meeting anything hands the bullet back, so its tank may fire again.
  Ref<GameObject> shot(bullet);
  flight.OnComplete([this, shot] {
    // The bullet may have been destroyed before the callback runs, for example by
    // DestroyAllBulletUsed.
    if (!shot) return;
    if (const auto* data = shot->GetComponent<GRIVBullet>()) RecycleBullets(*shot, data->TypeTank());
  });
}

// --- pools

GameObject* GRIVBulletManager::GetBullets(GRIVTankType tankType) {
  const auto kind = dicTankType().find(tankType);
  // A kind missing from the table gets no bullet; this also keeps pool from being null below for
  // the kinds listed there.
  if (kind == dicTankType().end()) return nullptr;
  Pool* pool = _PoolOf(tankType);
  const Template* recipe = nullptr;
  switch (kind->second) {
    case GRIVBulletType::BULLET_BOT:
      recipe = &objectBulletBot;
      break;
    case GRIVBulletType::BULLET_NORMAL:
      recipe = &objectBulletPlayer;
      break;
    case GRIVBulletType::BULLET_LESER:
      recipe = &objectBulletLaser;
      break;
    case GRIVBulletType::BULLET_HELP:
      recipe = &objectBulletHelp;
      break;
  }
  GameObject* bullet = nullptr;
  // Entries whose object no longer exists are dropped on the way, until a live bullet is found or
  // the pool is empty.
  while (!pool->free.empty() && !bullet) {
    bullet = pool->free.begin()->second.get();
    pool->free.erase(pool->free.begin());
  }
  if (!bullet) {
    // An unset template means no shot, and _TakeBullet then records nothing.
    if (!*recipe) return nullptr;
    bullet = &engine().Instantiate(*recipe);
    // A new bullet stays inactive, like one from the pool, until _Launch has placed it.
    bullet->SetActive(false);
  }
  // Every shot gets a fresh hit handler, so that what it remembers of the last shot is gone.
  if (kind->second == GRIVBulletType::BULLET_BOT) {
    if (auto* old = bullet->GetComponent<GRIVTriggerBulletBot>()) bullet->RemoveComponent(*old);
    bullet->AddComponent<GRIVTriggerBulletBot>();
  } else {
    if (auto* old = bullet->GetComponent<GRIVTrigger>()) bullet->RemoveComponent(*old);
    bullet->AddComponent<GRIVTrigger>();
  }
  // From here on the bullet counts as in use, even though it is not launched yet.
  pool->used[bullet->serial()] = bullet;
  return bullet;
}

// Both player kinds share one pool, as do enemy tanks and fortresses. A bullet must go back with
// the kind it was fired with, or it would be erased from the wrong used map.
GRIVBulletManager::Pool* GRIVBulletManager::_PoolOf(GRIVTankType type) {
  switch (type) {
    case GRIVTankType::TANK_PLAYER_NORMAL:
    case GRIVTankType::TANK_PLAYER_LASER:
      return &_playerPool;
    case GRIVTankType::TANK_HELP:
      return &_helpPool;
    case GRIVTankType::TANK_ENEMY_BOT:
    case GRIVTankType::TANK_ENEMY_FORTERSS:
      return &_enemyPool;
  }
  return nullptr;
}

void GRIVBulletManager::RecycleBullets(GameObject& bullet, GRIVTankType typeTank) {
  if (Pool* pool = _PoolOf(typeTank)) {
    _Recycle(*pool, bullet);
  } else {
    bullet.SetActive(false);
  }
}

void GRIVBulletManager::_Recycle(Pool& pool, GameObject& bullet) {
  // The serial is the key in both maps and in the tanks' lists.
  const std::uint64_t id = bullet.serial();
  pool.used.erase(id);
  pool.free.emplace(id, bullet);
  // Every tank's list is searched, as no owner is passed in. Removing the serial is what lets the
  // tank fire again. Recycling a bullet that is already free changes nothing, because the erasures
  // find no entry and emplace keeps the existing one.
  for (auto& [tank, list] : numberBullets) std::erase(list, id);
  bullet.SetActive(false);
}

std::vector<const GameObject*> GRIVBulletManager::EnemyBulletsInFlight() const {
  std::vector<const GameObject*> flying;
  for (const auto& [id, bullet] : _enemyPool.used) {
    // Leaves out bullets that were taken but not yet activated, and those whose object is gone.
    if (bullet && bullet->activeInHierarchy()) flying.push_back(bullet.get());
  }
  return flying;
}

void GRIVBulletManager::DestroyAllBulletUsed() {
  for (Pool* pool : {&_enemyPool, &_helpPool, &_playerPool}) {
    for (auto& [id, bullet] : pool->used) {
      if (bullet) engine().Destroy(*bullet);
    }
    // Only the used maps are emptied. Free bullets and the tanks' lists stay, so BulletsInFlight
    // still reports the destroyed ones.
    pool->used.clear();
  }
}

// --- effects

void GRIVBulletManager::StopBullet(GameObject& bullet, Vec3 effectAt) {
  // A paused flight does not complete, so its callback cannot recycle the bullet a second time.
  // The tween is killed when the bullet is next launched.
  engine().tweens().PauseAll(bullet);
  if (animEffect) engine().Destroy(engine().Instantiate(animEffect, effectAt), 0.2f);
  // The kind stored at launch picks the pool; a bullet without that data is merely hidden.
  if (const auto* data = bullet.GetComponent<GRIVBullet>()) {
    RecycleBullets(bullet, data->TypeTank());
  } else {
    bullet.SetActive(false);
  }
}

void GRIVBulletManager::ShowEffectTank(Vec3 at) {
  // The effect object is made now and destroyed after the delay, so nobody has to keep track of
  // it.
  if (animEffectTank) engine().Destroy(engine().Instantiate(animEffectTank, at), 0.3f);
}

}  // namespace orv
