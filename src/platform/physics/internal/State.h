#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/Affine2.h"

namespace orv::detail {

class WorldImpl;

// A body in the world is simulated by Box2D only while one of its colliders is solid. A body with triggers
// only (a bullet) cannot be pushed, so the world moves it itself and finds its overlaps box against box,
// sparing Box2D an island per bullet per step.
struct BodyState {
  WorldImpl* world = nullptr;  // set while the body is in the world
  b2Body* body = nullptr;      // while Box2D simulates it
  int solids = 0;              // attached solid colliders
  // The pose of a body the world moves itself, in simulation units.
  b2Vec2 position{0, 0};
  float angle = 0;
  // The rotation of `angle`, worked out again only when the angle changes.
  mutable float rotationAngle = 0;
  mutable b2Rot rotation{0};
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  // Settings kept while out of the world.
  Vec2 velocity;
  float angularVelocity = 0;
  bool fixedRotation = false;
  float mass = 1;
  // A MovePosition waiting for the next step.
  bool moving = false;
  Vec2 moveTarget;
  b2Vec2 velocityBeforeMove{0, 0};
  // The transform as last pushed to or written from the body, to tell code-made changes.
  Vec2 syncedPosition;
  float syncedAngle = 0;
  b2Vec2 positionBeforeStep{0, 0};
  float angleBeforeStep = 0;
  std::vector<Collider2D*> colliders;  // attached to this body
  bool dirty = false;
};

// One box of a collider and, while attached, its fixture. The fixture's user data points here.
struct FixtureSlot {
  Collider2D* owner = nullptr;
  int touches = 0;  // pairs it is in among the trigger touches (beside the owner: both are read together)
  Collider2D::Box box;
  bool placed = false;  // in the world: as a fixture, a static trigger, or a box of a body the world moves
  b2Fixture* fixture = nullptr;
  int entry = -1;  // its entry among the static triggers or solids
  // The box as built, in its body's frame and simulation units: centre, half extents, rotation.
  b2Vec2 center{0, 0};
  b2Vec2 half{0, 0};
  b2Rot rotation{0};
};

struct ColliderState {
  WorldImpl* world = nullptr;  // set while the collider is in the world
  bool trigger = false;
  Vec2 offset;
  std::unordered_map<std::int64_t, FixtureSlot> slots;
  bool attached = false;        // its fixtures exist
  Rigidbody2D* body = nullptr;  // when attached: its body, or null for the static pool
  bool solidInBody = false;     // when attached to a body: counted among its solids
  Affine2 frame;                // when attached: local space in the body's frame
  bool dirty = false;           // to be checked at the next sync
  bool rebuild = false;         // to be rebuilt at the next sync
  bool boxesOutdated = false;   // the collider's UpdateBoxes is due
  // The other side of each contact pair that names it, so that a collider that leaves the world ends its
  // pairs without a search of all pairs. Each pair knows where it stands in both sides' lists.
  struct Partner {
    Collider2D* other;
    bool trigger;
  };
  std::vector<Partner> partners;
};

}  // namespace orv::detail
