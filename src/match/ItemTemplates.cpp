/*
 * Builds the recipes for power-ups, coins and the shield effect. Each recipe holds its own copies
 * of the tag, amount, picture or clip, so it can run after the call that made it has returned.
 */
#include "match/ItemTemplates.h"

#include "battlefield/BattleSorting.h"
#include "match/GRIVGold.h"
#include "match/GRIVTriggerGold.h"
#include "match/GRIVTriggerItem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

namespace {

void PickUp(GameObject& object, Sprite picture) {
  // Halving the pixels per unit doubles the drawn size: 64 pixels at 100 per unit grow from 0.64
  // to 1.28 units. The picture is a copy, so later objects from the same recipe do not grow
  // further.
  picture.pixelsPerUnit /= 2;
  object.AddComponent<SpriteRenderer>(std::move(picture), BattleSorting::kPickUp);
  auto& box = object.AddComponent<BoxCollider2D>();
  box.SetSize({ItemTemplates::kTriggerSize, ItemTemplates::kTriggerSize});
  box.SetTrigger(true);
}

}  // namespace

Template ItemTemplates::PowerUp(std::string tag, Sprite picture) {
  return {tag, [tag, picture](GameObject& item) {
            item.SetTag(tag);
            PickUp(item, picture);
            item.AddComponent<GRIVTriggerItem>();
          }};
}

Template ItemTemplates::Coin(int money, Sprite picture) {
  return {"Gold" + std::to_string(money), [money, picture](GameObject& coin) {
            PickUp(coin, picture);
            coin.AddComponent<GRIVGold>()._money = money;
            coin.AddComponent<GRIVTriggerGold>();
          }};
}

Template ItemTemplates::ShieldEffect(SpriteAnimationClip clip) {
  return {"ShieldEffect", [clip](GameObject& effect) {
            // An empty clip has no front frame, so it gets a default Sprite and no animation.
            effect.AddComponent<SpriteRenderer>(clip.frames.empty() ? Sprite{} : clip.frames.front(),
                                                BattleSorting::kTankCover);
            if (!clip.frames.empty()) effect.AddComponent<SpriteAnimation>().Play(clip);
          }};
}

}  // namespace orv
