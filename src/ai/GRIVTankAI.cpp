/*
 * Drives an enemy tank from two sources: a physics step that turns h and v into movement and fires
 * shots, and a timed decision that sets h and v. RandomDirection re-arms its own timer, so the
 * chain runs on once Start has begun it; collisions and outside callers can bring a decision
 * forward. A change of direction goes through the lane snap before the new direction is recorded.
 * Roles steer the outcome through _nextDirection.
 */
#include "ai/GRIVTankAI.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "ai/GRIVSumPointTileMap.h"
#include "battlefield/BulletTags.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/BattleEffects.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVEnemy.h"
#include "combat/TankTemplates.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "profile/GRIVDataManager.h"

namespace orv {

GRIVTankAI::GRIVTankAI() {
  // Ties the name to the method, so the timer calls that use the string can reach it.
  Invokable(kRandomDirection, &GRIVTankAI::RandomDirection);
}

std::pair<float, float> GRIVTankAI::DecisionInterval(int levelFlag) {
  // Bounds are inclusive: index 9 still waits 3 to 6 seconds, index 10 waits 2 to 5, and from 90
  // on it is 1 to 2.
  if (levelFlag <= 9) return {3, 6};
  if (levelFlag <= 34) return {2, 5};
  if (levelFlag <= 69) return {1, 4};
  if (levelFlag <= 89) return {1, 3};
  return {1, 2};
}

void GRIVTankAI::Start() {
  blockingLayer = PhysicsWorld::Of(engine()).layers().GetMask({"River", "Wall", "Steel"});
  if (const auto* enemy = GetComponent<GRIVEnemy>()) speed = enemy->Speed();
  std::tie(timeStart, timeEnd) = DecisionInterval(GRIVDataManager::GetLevelFlag());
  rb2d = GetComponent<Rigidbody2D>();
  // Gives IsMoving a true starting point; otherwise its first answer would measure the distance
  // from (0, 0).
  lastPos = transform().position().xy();
  // A new enemy stands still for its first half second.
  Invoke(kRandomDirection, kFirstDecisionSeconds);
}

void GRIVTankAI::_BasicThink() {
  _KeepNoMomentum();
  // A new step starts once the last one has ended, so a decision made in mid-step changes the
  // driving axis only after that step is done.
  if (v != 0 && !isMoving) {
    MoveVertical(v);
  } else if (h != 0 && !isMoving) {
    MoveHorizontal(h);
  }
  // Both flags start false, so the first shot waits for a full delay. After a shot the next delay
  // begins on a later physics step, which makes the real interval slightly longer than
  // kShotSeconds.
  if (_timeDelay) {
    _timeDelay = false;
    if (GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager()) {
      bullets->FireBulletEnemys(gameObject(), static_cast<float>(_FacingAngle()));
    }
  } else if (!_isDelay) {
    StartRoutine(_DelayFireTank());
  }
}

Routine GRIVTankAI::_DelayFireTank() {
  _isDelay = true;
  co_await WaitForSeconds(kShotSeconds);
  _timeDelay = true;
  _isDelay = false;
}

void GRIVTankAI::RandomDirection() {
  // This method is also called directly, outside its timer. Dropping the pending call first keeps
  // such calls from starting a second chain of decisions.
  CancelInvoke(kRandomDirection);
  switch (_nextDirection) {
    case Direction::None: {
      // Undoes the freeze set on contact with the player's tank. The other branches leave the body
      // type alone.
      if (rb2d) rb2d->SetBodyType(RigidbodyType2D::Dynamic);
      PhysicsWorld& physics = PhysicsWorld::Of(engine());
      const Vec2 centre = transform().position().xy();
      const std::pair<Direction, Vec2> tested[] = {{Direction::Right, {1, 0}},
                                                   {Direction::Left, {-1, 0}},
                                                   {Direction::Up, {0, 1}},
                                                   {Direction::Down, {0, -1}}};
      std::vector<Direction> open;
      for (const auto& [direction, way] : tested) {
        if (!physics.Linecast(centre, centre + way, blockingLayer)) open.push_back(direction);
      }
      const Direction chosen =
          open.empty() ? _directionTank.at(Random::Range(0, 4))
                       : open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))];
      _UpdateNormalDirection(chosen);
      break;
    }
    case Direction::ContinueMoving:
      // h and v stay as they are and no lane snap happens; only the timer is renewed.
      break;
    case Direction::Standing:
      h = v = 0;
      break;
    default:
      _UpdateNormalDirection(_nextDirection);
      break;
  }
  Invoke(kRandomDirection, Random::Range(timeStart, timeEnd));
}

void GRIVTankAI::_UpdateNormalDirection(Direction direction) {
  switch (direction) {
    case Direction::Up:
      h = 0, v = 1;
      break;
    case Direction::Down:
      h = 0, v = -1;
      break;
    case Direction::Left:
      h = -1, v = 0;
      break;
    case Direction::Right:
      h = 1, v = 0;
      break;
    default:
      // Values without an axis leave h, v and the recorded direction untouched.
      return;
  }
  // Must come before the assignment below: the snap compares the new direction with the old one
  // and would otherwise see no change.
  _UpdateMoveDirection(direction);
  _currentDirection = direction;
}

void GRIVTankAI::_UpdateMoveDirection(Direction direction) {
  if (direction == _currentDirection) return;
  const auto* map = GRIVGetComponent::Instance(engine()).MapManager();
  const Tilemap* grid = map ? map->LaneGrid() : nullptr;
  // Without a map or lane grid the tank turns where it stands.
  if (!grid) return;
  const bool sideways = direction == Direction::Left || direction == Direction::Right;
  const Vec2 onLane = GRIVSumPointTileMap::LanePosition(
      *grid, transform().position().xy(),
      sideways ? GRIVEnumDirection::LEFT_RIGHT : GRIVEnumDirection::UP_BOTTOM);
  transform().SetPosition({onLane.x, onLane.y, 0});
}

int GRIVTankAI::_FacingAngle() const {
  return WholeDegrees(transform().eulerZ());
}

bool GRIVTankAI::_SeesAhead(Vec2 length) const {
  const auto& table = GRIVDictionaryEnemy::DicVector2();
  const auto it = table.find(_FacingAngle());
  // The facing angle must match a table key exactly; at any other angle nothing counts as seen.
  if (it == table.end()) return false;
  const Vec2 centre = transform().position().xy();
  const Vec2 end = centre + Vec2{it->second.x * length.x, it->second.y * length.y};
  return static_cast<bool>(PhysicsWorld::Of(engine()).Linecast(centre, end, _maskScan));
}

bool GRIVTankAI::_IsWall() const {
  return _SeesAhead(_offSizeWall);
}

bool GRIVTankAI::_IsNeedMoving() const {
  return _SeesAhead({0.4f, 0.4f});
}

int GRIVTankAI::_DriveDirection() const {
  if (v > 0) return 0;
  if (v < 0) return 1;
  if (h > 0) return 2;
  if (h < 0) return 3;
  // A standing tank reports 0, the same number as one driving up.
  return 0;
}

bool GRIVTankAI::_OnBody(const GameObject& bullet) const {
  // The tank's box and half a bullet's length, with a little room for the step the bullet made into it.
  constexpr float kReach = TankTemplates::kColliderSize / 2 + BattleEffects::kBulletLength / 2 + 0.02f;
  const Vec2 apart = bullet.transform().position().xy() - transform().position().xy();
  return std::abs(apart.x) <= kReach && std::abs(apart.y) <= kReach;
}

void GRIVTankAI::OnTriggerEnter2D(Collider2D& other) {
  // A player's bullet striking an armour tank that carries no power-up makes it flicker.
  const GameObject& bullet = other.gameObject();
  if (!bullet.CompareTag(BulletTags::kPlayer) || !_OnBody(bullet)) return;
  const auto* enemy = GetComponent<GRIVEnemy>();
  if (!enemy || enemy->Kind() != EnemyKind::Armor || enemy->IsItem() || !gameObject().activeInHierarchy())
    return;
  if (GRIVTankManager* tanks = GRIVGetComponent::Instance(engine()).TankManager()) {
    // The routine is started on the tank manager, so it runs there and not on this brain.
    tanks->StartRoutine(tanks->ChangeColorArmorTank(gameObject(), _DriveDirection()));
  }
}

void GRIVTankAI::OnCollisionEnter2D(Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  if (IsKind(other, "Brick") || IsKind(other, "Steel") || IsKind(other, "Wall")) {
    // Clearing h and v matters as much as stopping the step: StopStep resets isMoving, and the
    // next physics step would otherwise drive into the obstacle again.
    h = v = 0;
    StopStep();
    // A longer timer may still be pending. If this one fires first, RandomDirection cancels the
    // other, so a wait of 4 seconds is cut to half a second.
    Invoke(kRandomDirection, kBumpDecisionSeconds);
  } else if (other.CompareTag("TankPlayer")) {
    // Frozen until the next free decision: an enemy never pushes the player's tank.
    h = v = 0;
    StopStep();
    // No decision is scheduled here; the one already pending ends the freeze if it is a free
    // choice.
    if (rb2d) rb2d->SetBodyType(RigidbodyType2D::Static);
  }
}

}  // namespace orv
