#pragma once

#include <map>
#include <utility>

#include "ai/TankMovement.h"
#include "platform/physics/LayerMask.h"

namespace orv {

// The brain of an enemy tank, added by the tank manager when the tank enters the field (in practice as one of
// the role subclasses). It drives in whole steps, decides on a new direction at random intervals, preferring
// directions not blocked by water, steel or walls within one unit, fires about every half second, stops and
// rethinks 0.5 s after bumping into bricks, steel or a wall, and freezes against the player's tank.
class GRIVTankAI : public TankMovement {
 public:
  GRIVTankAI();

  LayerMask _maskScan;      // what a role's look-ahead sees
  Vec2 _offSizeWall{1, 1};  // length of a role's look-ahead per axis
  float h = 0;              // +1 right, -1 left
  float v = 0;              // +1 up, -1 down; with h, at most one is not 0
  LayerMask blockingLayer;  // "River", "Wall" and "Steel", from the start step
  float timeStart = 0;      // the random interval between decisions
  float timeEnd = 0;
  bool _timeDelay = false;  // a shot is due
  bool _isDelay = false;    // the shot delay is running
  std::map<int, Direction> _directionTank{
      {0, Direction::Up}, {1, Direction::Down}, {2, Direction::Left}, {3, Direction::Right}};

  // A new direction decision; scheduled by name ("RandomDirection"). Virtual so that tests can watch it.
  virtual void RandomDirection();
  Direction CurrentDirection() const { return _currentDirection; }
  Direction NextDirection() const { return _nextDirection; }

  // The interval between decisions on a campaign map index.
  static std::pair<float, float> DecisionInterval(int levelFlag);

  static constexpr const char* kRandomDirection = "RandomDirection";
  static constexpr float kFirstDecisionSeconds = 0.5f;
  static constexpr float kBumpDecisionSeconds = 0.5f;
  static constexpr float kShotSeconds = 0.5f;

 protected:
  void Start() override;
  void FixedUpdate() override { _BasicThink(); }
  void OnCollisionEnter2D(Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // Movement and automatic fire, once per physics step.
  void _BasicThink();
  void _UpdateNormalDirection(Direction direction);
  // The lane snap, when the direction changes.
  void _UpdateMoveDirection(Direction direction);
  // Is something of the role's mask ahead, within _offSizeWall / within 0.4 units?
  bool _IsWall() const;
  bool _IsNeedMoving() const;
  Routine _DelayFireTank();
  int _FacingAngle() const;

 private:
  bool _SeesAhead(Vec2 length) const;
  // The way the tank drives, in the player's direction numbers (0 up, 1 down, 2 right, 3 left).
  int _DriveDirection() const;
  // A bullet that struck the tank's own box rather than a sensor of it.
  bool _OnBody(const GameObject& bullet) const;
};

}  // namespace orv
