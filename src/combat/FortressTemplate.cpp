/*
 * Builds the recipe for the enemy fortress. The root object carries the collider, base picture,
 * tank component and hit handler, while the pips and the barrel are child objects drawn above it.
 * The pip renderers are handed to the hit handler.
 */
#include "combat/FortressTemplate.h"

#include "battlefield/BattleSorting.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "combat/GRIVEnemyForterss.h"
#include "combat/GRIVGunBarrelForterss.h"
#include "combat/GRIVTriggerEnemyForterss.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

// The looks are copied into the lambda, so one template can build fortresses after the caller's
// sprites are gone.
Template FortressTemplate::Make(Looks looks) {
  return {
      "EnemyForterss", [looks](GameObject& fortress) {
        fortress.SetTag("EnemyForterss");
        fortress.SetLayer(GRIVPhysicsLayers::kEnemyForterss);
        const float block = BattlefieldPlacement::kBlock;
        fortress.AddComponent<BoxCollider2D>().SetSize({block, block});
        fortress.AddComponent<SpriteRenderer>(looks.base, BattleSorting::kTank);
        fortress.AddComponent<GRIVEnemyForterss>();
        auto& hits = fortress.AddComponent<GRIVTriggerEnemyForterss>();
        // Pips are created from left to right, so an index in _arrayHp is also the position in the
        // row.
        for (int pip = 0; pip < GRIVEnemyForterss::kHitPoints; ++pip) {
          GameObject& dot = fortress.engine().CreateObject("Pip", &fortress);
          // Centres the row on the fortress: with four hit points the middle index is 1.5, giving
          // x = -0.135, -0.045, 0.045 and 0.135.
          const float x =
              (static_cast<float>(pip) - (GRIVEnemyForterss::kHitPoints - 1) / 2.0f) * kPipSpacing;
          dot.transform().SetLocalPosition({x, kPipsY, 0});
          hits._arrayHp.emplace_back(dot.AddComponent<SpriteRenderer>(looks.pip, BattleSorting::kTankCover));
        }
        GameObject& barrel = fortress.engine().CreateObject("Barrel", &fortress);
        barrel.AddComponent<SpriteRenderer>(looks.barrel, BattleSorting::kTankCover);
        barrel.AddComponent<GRIVGunBarrelForterss>();
      }};
}

}  // namespace orv
