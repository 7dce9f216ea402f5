/*
 * Runs a fortress barrel as one endless routine: scan once, then wait, turn, aim, fire twice and
 * step to the next open direction. The barrel's own angle is the aim, while its parent fortress is
 * passed as the shooter.
 */
#include "combat/GRIVGunBarrelForterss.h"

#include "combat/FacingAngle.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace orv {

namespace {
// Direction number -> the way it points: down, left, up, right.
constexpr Vec2 kWays[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
}  // namespace

void GRIVGunBarrelForterss::Start() {
  // Added before the routine starts, because its first act is the scan that reads this mask.
  layerMask |= PhysicsWorld::Of(engine()).layers().GetMask({"Wall", "Steel"});
  StartRoutine(_AutoMaticFire());
}

void GRIVGunBarrelForterss::_ScanDirection() {
  PhysicsWorld& physics = PhysicsWorld::Of(engine());
  const Vec2 from = transform().position().xy();
  for (int direction = 0; direction < 4; ++direction) {
    // Open means that nothing in the mask lies within 0.6 units of the barrel. The scan is not
    // repeated, so a wall that disappears later opens no new direction.
    if (!physics.Linecast(from, from + kWays[direction] * kScanLength, layerMask))
      _ListDir.push_back(direction);
  }
}

void GRIVGunBarrelForterss::_SetAutoAroundEnemyForterss(int index) {
  engine().tweens().LocalRotate(gameObject(), _DicQuaternion.at(index), kTurnSeconds);
}

void GRIVGunBarrelForterss::_Fire() {
  GameObject* fortress = gameObject().parent();
  GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager();
  if (fortress && bullets)
    bullets->FireBulletEnemys(*fortress, static_cast<float>(WholeDegrees(transform().eulerZ())));
}

bool GRIVGunBarrelForterss::_NoBulletInFlight() const {
  const GameObject* fortress = gameObject().parent();
  const GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager();
  // Without a parent or a bullet manager this reports true, so the wait ends and _Fire does
  // nothing.
  return !fortress || !bullets || bullets->IsEnoughBullet(*fortress);
}

Routine GRIVGunBarrelForterss::_AutoMaticFire() {
  _ScanDirection();
  if (_ListDir.empty()) co_return;
  std::size_t index = 0;
  while (true) {
    // The predicate captures only `this`: with g++ 12 a handle captured by copy in this co_await operand was
    // destroyed twice (AddressSanitizer: use after free).
    co_await WaitUntil([this] { return _NoBulletInFlight(); });
    _SetAutoAroundEnemyForterss(_ListDir[index]);
    // Longer than the 0.5 s turn, so _Fire reads the finished angle.
    co_await WaitForSeconds(kAimSeconds);
    _Fire();
    co_await WaitForSeconds(kShotSeconds);
    _Fire();
    co_await WaitForSeconds(kShotSeconds);
    // With three open directions the index runs 0, 1, 2, 0. The early exit on an empty list keeps
    // the divisor above zero.
    index = (index + 1) % _ListDir.size();
    co_await NextFixedStep();
  }
}

}  // namespace orv
