/*
 * Takes the damage of a player-side bullet off the fortress and greys the lost pips; at zero or
 * below it shows the explosion, adds the score and hides the fortress. The bullet is not stopped
 * here: GRIVTrigger does that on its side of the contact.
 */
#include "combat/GRIVTriggerEnemyForterss.h"

#include <algorithm>
#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/BulletTags.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVEnemyForterss.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace orv {

void GRIVTriggerEnemyForterss::_ControllShowHP(int hp) {
  // With 4 pips and 2 hit points left, pips 2 and 3 turn grey. A negative value counts as 0 and
  // greys the whole row; pips below the start keep their colour, so a rise in hit points restores
  // none.
  for (std::size_t pip = static_cast<std::size_t>(std::max(hp, 0)); pip < _arrayHp.size(); ++pip) {
    if (_arrayHp[pip]) _arrayHp[pip]->SetColor(kLostPip);
  }
}

void GRIVTriggerEnemyForterss::OnTriggerEnter2D(Collider2D& other) {
  const GameObject& bullet = other.gameObject();
  if (!BulletTags::IsPlayerSide(bullet.tag())) return;
  auto* fortress = GetComponent<GRIVEnemyForterss>();
  const auto* data = bullet.GetComponent<GRIVBullet>();
  if (!fortress || !data) return;
  // The damage loses its fraction, so anything below 1 takes nothing.
  const int hp = fortress->Hp() - static_cast<int>(data->DameBullet());
  _ControllShowHP(hp);
  if (hp <= 0) {
    auto& directory = GRIVGetComponent::Instance(engine());
    if (GRIVBulletManager* bullets = directory.BulletManager())
      bullets->ShowEffectTank(transform().position());
    GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::EFFECT_TANK_NORMAL);
    if (GRIVGamePlayManager* match = directory.GamePlayManager()) {
      match->SetPoint(match->Point() + kPoints);
      match->UpdateScorePlayer();
      match->ShowTxtPoint(gameObject(), std::to_string(kPoints), false);
    }
    gameObject().SetActive(false);
  }
  fortress->SetHp(hp);
}

}  // namespace orv
