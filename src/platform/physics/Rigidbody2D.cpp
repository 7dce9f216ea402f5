/*
 * Keeps a body's settings in a state object that exists in and out of the physics world.
 * Velocities go straight to the simulation body when there is one, while type, rotation lock and
 * mass are stored and the world is told to apply them. Readers prefer the live body and fall back
 * to stored values or the transform.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/State.h"
#include "platform/physics/internal/Units.h"
#include "platform/physics/internal/WorldImpl.h"

namespace orv {

using detail::FromB2;
using detail::ToB2;

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::BodyState>()) {}

Rigidbody2D::~Rigidbody2D() {
  if (state_->world) state_->world->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  PhysicsWorld::Of(engine()).impl().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (state_->world) state_->world->RemoveBody(*this);
}

RigidbodyType2D Rigidbody2D::bodyType() const {
  return state_->type;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  state_->type = type;
  if (state_->world) state_->world->BodySettingsChanged(*this);
}

Vec2 Rigidbody2D::velocity() const {
  // The simulation changes the live body's velocity, for instance in a collision, so the stored
  // value can be out of date while a body exists.
  return state_->body ? FromB2(state_->body->GetLinearVelocity()) : state_->velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  // Stored even when a body exists, and the only effect when none does.
  state_->velocity = velocity;
  if (state_->body) state_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  // The body works in radians per second and the stored value is in degrees, so only the first is
  // converted: pi reads as 180.
  return state_->body ? detail::Degrees(state_->body->GetAngularVelocity()) : state_->angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  state_->angularVelocity = degreesPerSecond;
  if (state_->body) state_->body->SetAngularVelocity(detail::Radians(degreesPerSecond));
}

bool Rigidbody2D::fixedRotation() const {
  return state_->fixedRotation;
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
  state_->fixedRotation = fixed;
  if (state_->world) state_->world->BodySettingsChanged(*this);
}

float Rigidbody2D::mass() const {
  return state_->mass;
}

void Rigidbody2D::SetMass(float mass) {
  state_->mass = mass;
  if (state_->world) state_->world->BodySettingsChanged(*this);
}

Vec2 Rigidbody2D::position() const {
  return state_->world ? FromB2(detail::WorldImpl::PoseOf(*state_).p) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (!state_->world) return transform().eulerZ();
  // In the world but without a simulation body, the angle comes from the state, in radians like
  // the body's own. A body's angle keeps growing over full turns, hence the normalizing.
  return Transform::NormalizeDegrees(
      detail::Degrees(state_->body ? state_->body->GetAngle() : state_->angle));
}

void Rigidbody2D::MovePosition(Vec2 target) {
  // Only records the request, so nothing moves until a step, and a second call overwrites the
  // first target.
  state_->moving = true;
  state_->moveTarget = target;
}

}  // namespace orv
