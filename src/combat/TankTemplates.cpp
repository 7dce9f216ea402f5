/*
 * Builds the player, enemy and helper tanks as templates, each a name plus a function that fills
 * an empty object. Each function sets up the physics body first, then the tank component, then the
 * picture child, and last the covers or trigger boxes. Children are numbered by the order they are
 * created in, so moving these calls changes which child is which.
 */
#include "combat/TankTemplates.h"

#include <string>

#include "ai/GRIVAIMoveHelp.h"
#include "ai/GRIVAIScanMaterial.h"
#include "ai/GRIVTriggerScan.h"
#include "battlefield/BattleSorting.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "combat/GRIVChangeColorTank.h"
#include "combat/GRIVDictionaryPlayer.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHelp.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVTriggerTankHelp.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

namespace {

// Gives the root what the tank kinds share. Rotation is fixed so that collisions cannot spin the
// tank.
void Body(GameObject& tank, std::string tag, int layer) {
  tank.SetTag(std::move(tag));
  tank.SetLayer(layer);
  auto& body = tank.AddComponent<Rigidbody2D>();
  body.SetFixedRotation(true);
  tank.AddComponent<BoxCollider2D>().SetSize({TankTemplates::kColliderSize, TankTemplates::kColliderSize});
}

// Has to run before other children are made, as the picture is child 0. It starts on the first
// look and returns the component, so that the caller can fill in the looks its kind of tank uses.
GRIVAnimControll& Picture(GameObject& tank, const GRIVAnimControll::Look& first) {
  GameObject& picture = tank.engine().CreateObject("Picture", &tank);
  auto& renderer = picture.AddComponent<SpriteRenderer>(first.picture, BattleSorting::kTank);
  auto& animation = picture.AddComponent<SpriteAnimation>();
  auto& looks = picture.AddComponent<GRIVAnimControll>();
  looks._spriterTankBos = renderer;
  looks._anim = animation;
  looks.SetTrack(first.track);
  return looks;
}

// A trigger box child: a sensor on a layer of its own, which meets only what the sensor looks for, or the
// helper's hit box.
template <class Handler>
Handler& TriggerChild(GameObject& tank, std::string name, int layer, Vec2 size, Vec2 offset = {}) {
  // The child gets its own layer, separate from the root's, so the box can meet other things than
  // the solid body does.
  GameObject& child = tank.engine().CreateObject(std::move(name), &tank);
  child.SetLayer(layer);
  auto& box = child.AddComponent<BoxCollider2D>();
  box.SetSize(size);
  box.SetOffset(offset);
  // A trigger reports overlaps without pushing, so a sensor reaching past the tank does not block
  // it.
  box.SetTrigger(true);
  return child.AddComponent<Handler>();
}

void Cover(GameObject& tank, std::string name, const SpriteAnimationClip& clip) {
  GameObject& cover = tank.engine().CreateObject(std::move(name), &tank);
  // A clip without frames gives a blank sprite and is not played, because taking the front of an
  // empty list is undefined.
  cover.AddComponent<SpriteRenderer>(clip.frames.empty() ? Sprite{} : clip.frames.front(),
                                     BattleSorting::kTankCover);
  auto& animation = cover.AddComponent<SpriteAnimation>();
  if (!clip.frames.empty()) animation.Play(clip);
  // Covers start hidden and stay so until other code activates them.
  cover.SetActive(false);
}

}  // namespace

Template TankTemplates::Player(PlayerLooks looks) {
  // The looks are captured by value, because the function runs later, when the argument is gone.
  return {"TankPlayer", [looks](GameObject& tank) {
            Body(tank, "TankPlayer", GRIVPhysicsLayers::kTankPlayer);
            tank.AddComponent<GRIVPlayer>();
            auto& picture = Picture(tank, looks.levels[0]);
            picture._isPlayer = true;
            picture._PlayerLv1 = looks.levels[0];
            picture._PlayerLv2 = looks.levels[1];
            picture._PlayerLv3 = looks.levels[2];
            picture._PlayerLv4 = looks.levels[3];
            // Boat before shield: they become children 1 and 2.
            Cover(tank, "Boat", looks.boat);
            Cover(tank, "Shield", looks.shield);
          }};
}

Template TankTemplates::Enemy(EnemyLooks looks) {
  return {"TankBot", [looks](GameObject& tank) {
            Body(tank, "TankBot", GRIVPhysicsLayers::kTankBot);
            tank.AddComponent<GRIVEnemy>();
            // The two colours of the flash, the tinted look and the normal one.
            tank.AddComponent<GRIVChangeColorTank>().lsObjectMaterial = {kCarrierFlash, Color::White()};
            auto& picture = Picture(tank, looks.basic);
            picture._isBos = true;
            picture._BosDefault = looks.basic;
            picture._BosDefaultRed = looks.basicRed;
            picture._BosSpeedrun = looks.fast;
            picture._BosSpeedrunRed = looks.fastRed;
            picture._BosLv3 = looks.power;
            picture._BosLv3Red = looks.powerRed;
            picture._BosGreen = looks.armour;
            picture._BosGreenRed = looks.armourRed;
            // Centred on the tank, the 1.8 square reaches 0.9 to each side.
            TriggerChild<GRIVTriggerScan>(tank, "Scan", GRIVPhysicsLayers::kScanBullet,
                                          {kBulletSense, kBulletSense});
          }};
}

Template TankTemplates::Helper(GRIVAnimControll::Look look) {
  return {"TankHelp", [look](GameObject& tank) {
            Body(tank, "TankHelp", GRIVPhysicsLayers::kTankHelp);
            tank.AddComponent<GRIVHelp>();
            auto& brain = tank.AddComponent<GRIVAIMoveHelp>();
            // The helper drives at the speed listed under 1 in the player's table.
            brain.Speed = GRIVDictionaryPlayer::DicSpeeds().at(1);
            auto& picture = Picture(tank, look);
            picture._isHelp = true;
            // The box is 4.2 long and moved up by half of that, 2.1, so it runs from the tank's
            // centre to 4.2 ahead and is as wide as the tank's collider. The brain keeps a
            // reference to this sensor to read what it finds.
            picture._TankHelp = look;
            // A lane ahead of the tank, its own block included.
            brain.ScanTank =
                TriggerChild<GRIVAIScanMaterial>(tank, "Scan", GRIVPhysicsLayers::kScanEnemy,
                                                 {kColliderSize, kHelperSight}, {0, kHelperSight / 2});
            // Made after the sensor, so it is child 2. It matches the solid box in size and layer,
            // but as a trigger it reports the bullets that GRIVTriggerTankHelp answers.
            TriggerChild<GRIVTriggerTankHelp>(tank, "Hit", GRIVPhysicsLayers::kTankHelp,
                                              {kColliderSize, kColliderSize});
          }};
}

}  // namespace orv
