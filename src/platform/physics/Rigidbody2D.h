#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace orv {

namespace detail {
struct BodyState;
class WorldImpl;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A physics body for its object and the colliders below it (down to the next object with a body of its own).
// Dynamic bodies are moved by the simulation and write their position and z rotation back to the transform
// after each step; kinematic bodies move only by their velocity and push without being pushed; static bodies
// stay where the transform puts them. Positions and angles set on the transform by code reach the body before
// the next step. Contacts happen only where at least one of the two bodies is dynamic.
// While the component is disabled or its object inactive the body leaves the world; its settings and velocity
// are kept for when it comes back.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const;
  void SetBodyType(RigidbodyType2D type);

  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // A body with fixed rotation is never turned by contacts (the transform may still turn it).
  bool fixedRotation() const;
  void SetFixedRotation(bool fixed);

  // The body's mass, whatever the size of its colliders (1 unless set).
  float mass() const;
  void SetMass(float mass);

  // The body's world position and rotation in degrees (the transform's while the body is out of the world).
  Vec2 position() const;
  float rotation() const;

  // Moves the body towards `target` during the next step only: its velocity for that step is the one that
  // reaches the target, and its own velocity comes back afterwards. Colliders on the way stop the move. The
  // last call before a step wins. Static bodies ignore it.
  void MovePosition(Vec2 target);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::WorldImpl;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace orv
