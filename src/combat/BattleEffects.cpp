/*
 * Makes recipes for effects and bullets without creating any object. Each recipe holds its own
 * copy of the picture or clip in a lambda, which fills in a new game object when the template is
 * instantiated, so the caller's arguments need not outlive the call.
 */
#include "combat/BattleEffects.h"

#include "battlefield/BattleSorting.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "combat/GRIVBullet.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

Template BattleEffects::Effect(std::string name, SpriteAnimationClip clip) {
  return {std::move(name), [clip](GameObject& effect) {
            // An empty clip still yields an object with a renderer, but with a blank sprite and no
            // animation.
            effect.AddComponent<SpriteRenderer>(clip.frames.empty() ? Sprite{} : clip.frames.front(),
                                                BattleSorting::kEffect);
            if (!clip.frames.empty()) effect.AddComponent<SpriteAnimation>().Play(clip);
          }};
}

Template BattleEffects::Bullet(std::string tag, Sprite picture) {
  // The tag doubles as the template's name.
  return {tag, [tag, picture](GameObject& bullet) {
            bullet.SetTag(tag);
            bullet.SetLayer(GRIVPhysicsLayers::kBullet);
            auto& body = bullet.AddComponent<Rigidbody2D>();
            // Physics must not turn the bullet, because its rotation is set from the direction of
            // the shot.
            body.SetFixedRotation(true);
            auto& box = bullet.AddComponent<BoxCollider2D>();
            box.SetSize({kBulletWidth, kBulletLength});  // facing up; the bullet is turned to its flight
            box.SetTrigger(true);
            bullet.AddComponent<SpriteRenderer>(picture, BattleSorting::kBullet);
            bullet.AddComponent<GRIVBullet>();
          }};
}

}  // namespace orv
