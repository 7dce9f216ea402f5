#pragma once

#include <vector>

#include "ai/TankMovement.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace orv {

class GRIVAIScanMaterial;

// The helper tank's brain: it wanders in whole steps, choosing every 2 s (or when it meets a wall, steel or a
// barrier) among the directions free for a unit ahead, and tends not to take again the decision of three
// decisions ago. It holds still while its sensor reports an enemy; the sensor does its shooting.
class GRIVAIMoveHelp : public TankMovement {
 public:
  GRIVAIMoveHelp();

  // Set when the scene is built.
  float Speed = 2;
  Ref<GRIVAIScanMaterial> ScanTank;
  LayerMask blockingLayer;  // more layers are added at start

  float h = 0;
  float v = 0;
  Vec2 vector2;
  std::vector<Direction> moves;  // the last decisions
  std::vector<Direction> defaut{Direction::Down, Direction::Up, Direction::Right, Direction::Left};

  // A new decision; scheduled by these names ("RandomDirection", "MoveDirectionNone"), which do the same.
  void RandomDirection();
  void MoveDirectionNone();
  // The directions free within `range` ahead (three parallel lines miss), tested right, left, up, down.
  std::vector<Direction> GetRandomDirection(LayerMask mask, float range) const;
  // The decision of three decisions ago, once there are three (None before), forgetting it.
  Direction GetQueueDirection();
  void SetQueueDirection(Direction direction);

  static constexpr const char* kRandomDirection = "RandomDirection";
  static constexpr const char* kMoveDirectionNone = "MoveDirectionNone";
  static constexpr float kDecisionSeconds = 2;
  // The side lines of the free-way test, off the centre line.
  static constexpr float kSideOffset = 0.25f;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(Collision2D& collision) override;

 private:
  void _Decide();
  Direction _Pick(const std::vector<Direction>& free) const;
  bool _HoldsStill() const;
};

}  // namespace orv
