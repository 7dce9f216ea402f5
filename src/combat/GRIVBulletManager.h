#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/GRIVBulletType.h"
#include "combat/GRIVTankType.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVTankBase;

// Fires every bullet of a match and takes them back. Three pools (player, helper, enemy) of bullet objects,
// each split into bullets in flight and free ones; for every tank the list of its bullets in flight, which
// caps how many it may have in the air. A shot is placed in front of the tank, turned to its facing, and sent
// straight ahead by a 5 s tween until a hit handler stops it.
class GRIVBulletManager : public Component {
 public:
  enum class DIRECTION_BULLET : int { UP = 0, DOWN = 1, RIGHT = 2, LEFT = 3 };

  // Set when the scene is built.
  Template animEffect;      // the small hit effect where a bullet stops
  Template animEffectTank;  // the explosion where a tank is destroyed
  Template objectBulletPlayer;
  Template objectBulletBot;
  Template objectBulletHelp;
  Template objectBulletLaser;

  // Fires for the player's tank.
  void FireBulletPlayer();
  void FireBulletTankHelp(GameObject& tank);
  // Fires for an enemy tank or a fortress barrel towards `angle` (0, 90, 180 or 270 degrees).
  void FireBulletEnemys(GameObject& enemy, float angle);
  // Player tanks may fire while fewer than 3 of their bullets fly; any other kind only when none does.
  bool IsEnoughBullet(const GameObject& tank) const;

  GameObject* GetBullets(GRIVTankType tankType);
  void RecycleBullets(GameObject& bullet, GRIVTankType typeTank);
  // Destroys every bullet in flight (the result screen); the pools are not used again in the scene.
  void DestroyAllBulletUsed();

  // Stopping a bullet at a hit: its flight stops, the hit effect shows at `effectAt` for 0.2 s and the bullet
  // goes back to its pool.
  void StopBullet(GameObject& bullet, Vec3 effectAt);
  // The tank explosion at a position, for 0.3 s.
  void ShowEffectTank(Vec3 at);

  // Bullets of a tank in flight now.
  std::size_t BulletsInFlight(const GameObject& tank) const;
  // The enemies' bullets in flight now (those of enemy tanks and fortress barrels).
  std::vector<const GameObject*> EnemyBulletsInFlight() const;

  // Class-wide tables, by tank kind, level or facing angle in whole degrees.
  static const std::map<GRIVTankType, GRIVBulletType>& dicTankType();
  static const std::map<int, int>& levelBullets();
  static const std::map<int, int>& dameBullets();
  static const std::map<int, int>& directionTank();
  static const std::map<int, Vec2>& dicOffsetPosition();
  static const std::map<int, float>& dicOffsetQuaternion();
  static const std::map<int, DIRECTION_BULLET>& directionBullet();

  static constexpr float kFlightSeconds = 5;
  // World units a bullet with speed factor 1 covers in its flight.
  static constexpr float kFlightLength = 145;

 private:
  using BulletMap = std::map<std::uint64_t, Ref<GameObject>>;
  struct Pool {
    BulletMap used;
    BulletMap free;
  };

  // Steps shared by every shot: the tank's limit for its level, then a bullet from the pool (nullptr: no
  // shot).
  GameObject* _TakeBullet(const GameObject& tank, const GRIVTankBase& base);
  // Fills, places and launches a bullet taken for `tank`.
  // `a`: the direction of the shot in whole degrees.
  void _Launch(GameObject& bullet, GameObject& tank, const GRIVTankBase& base, float damage, Vec2 startOffset,
               int a);
  void _SetupBullet(GameObject& bullet, std::uint64_t index, float speed, GRIVTankType type, float dame,
                    int indexDirection, int indexInList);
  void _SetPositionBullet(GameObject& bullet, Vec3 position, float rotationZ);
  void _MoveBullets(GameObject& bullet, Vec2 posEnemy, float speedBullet, DIRECTION_BULLET direction);
  void _Recycle(Pool& pool, GameObject& bullet);
  Pool* _PoolOf(GRIVTankType type);
  static int _WholeDegrees(const GameObject& object);

  std::map<std::uint64_t, std::vector<std::uint64_t>> numberBullets;
  Pool _enemyPool;
  Pool _helpPool;
  Pool _playerPool;
  Vec2 _sizeOffset{0.325f, 0.325f};
};

}  // namespace orv
