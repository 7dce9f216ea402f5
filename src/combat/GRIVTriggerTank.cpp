/*
 * Zeroes the tank's velocity when a collision with an enemy tank begins, so it keeps no push from
 * the impact; other collisions are left alone.
 */
#include "combat/GRIVTriggerTank.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace orv {

void GRIVTriggerTank::OnCollisionEnter2D(Collision2D& collision) {
  if (!collision.gameObject().CompareTag("TankBot")) return;
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
}

}  // namespace orv
