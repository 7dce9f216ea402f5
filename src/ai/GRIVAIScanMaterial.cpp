/*
 * Fires the helper tank's bullets, both on a repeating timer and on contact with an enemy. The
 * contact handlers share _Sense, which also sets the flag that the movement code reads through
 * IsBot. The timed shot leaves that flag alone.
 */
#include "ai/GRIVAIScanMaterial.h"

#include <algorithm>

#include "battlefield/BulletTags.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBulletManager.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace orv {

GRIVAIScanMaterial::GRIVAIScanMaterial() {
  Invokable(kAutoFireBullet, &GRIVAIScanMaterial::AutoFireBullet);
}

void GRIVAIScanMaterial::Start() {
  // The period is drawn once, so it stays the same for this sensor's lifetime.
  InvokeRepeating(kAutoFireBullet, kFirstShotSeconds, Random::Range(kShortestPeriod, kLongestPeriod));
}

void GRIVAIScanMaterial::AutoFireBullet() {
  GameObject* helper = _Helper();
  if (!helper || !helper->activeInHierarchy()) {
    // Only Start books the repetition, so the timed shots do not resume if the helper becomes
    // active again.
    CancelInvoke(kAutoFireBullet);
    return;
  }
  const auto way = _dir.find(WholeDegrees(transform().eulerZ()));
  // A heading other than 0, 90, 180 or 270 degrees fires nothing.
  if (way == _dir.end()) return;
  const Vec2 from = transform().position().xy();
  // Takes every hit on the line, so an Eagle behind other colliders still holds back the shot.
  const auto hits = PhysicsWorld::Of(engine()).LinecastAll(from, from + way->second * kEagleSight);
  const bool eagleAhead = std::any_of(hits.begin(), hits.end(), [](const RaycastHit2D& hit) {
    return hit.collider->gameObject().name() == "Eagle";
  });
  if (eagleAhead) return;
  if (GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager()) {
    bullets->FireBulletTankHelp(*helper);
  }
}

void GRIVAIScanMaterial::_Sense(const GameObject& other) {
  const bool enemy = other.CompareTag("TankBot") || other.CompareTag(BulletTags::kBot);
  // A second enemy arriving while the flag is set clears it without a shot; a third sets it and
  // fires again. Leaving the area changes nothing.
  if (enemy && !other.CompareTag("Eagle") && !_isBot) {
    _isBot = true;
    GameObject* helper = _Helper();
    GRIVBulletManager* bullets = GRIVGetComponent::Instance(engine()).BulletManager();
    if (helper && bullets) bullets->FireBulletTankHelp(*helper);
    return;
  }
  _isBot = false;
}

void GRIVAIScanMaterial::OnTriggerEnter2D(Collider2D& other) {
  _Sense(other.gameObject());
}

void GRIVAIScanMaterial::OnCollisionEnter2D(Collision2D& collision) {
  _Sense(collision.gameObject());
}

}  // namespace orv
