/*
 * Sorts the contacts of a player-side bullet by the tag of what it touched. Brick pieces are tried
 * first, then the tags that merely stop the bullet, then enemy tanks, the headquarters and enemy
 * bullets. A tank hit stops the bullet, takes hit points, hands out drops and, once no hit points
 * are left, counts, hides and scores the kill. The base class's _isBullet flag bars a tank contact
 * while another is being handled.
 */
#include "combat/GRIVTrigger.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "combat/GRIVBullet.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVEnemy.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVScore.h"
#include "match/GRIVTankManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {

// Adds one to the stored count of the killed kind by reading it and writing it back; a kind
// without a case here would go uncounted.
void CountKill(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Fast:
      GRIVDataManager::SetCountTankLevel02(GRIVDataManager::GetCountTankLevel02() + 1);
      break;
    case EnemyKind::Power:
      GRIVDataManager::SetCountTankLevel03(GRIVDataManager::GetCountTankLevel03() + 1);
      break;
    case EnemyKind::Armor:
      GRIVDataManager::SetCountTankLevel04(GRIVDataManager::GetCountTankLevel04() + 1);
      break;
    case EnemyKind::Basic:
      GRIVDataManager::SetCountTankLevel01(GRIVDataManager::GetCountTankLevel01() + 1);
      break;
  }
}

}  // namespace

void GRIVTrigger::OnTriggerEnter2D(Collider2D& other) {
  GameObject& touched = other.gameObject();
  if (_StrikeBrick(touched)) return;
  // Steel and walls stop the bullet regardless of this; the other tags need it still active, so an
  // inactive bullet harms neither a tank nor the headquarters.
  const bool active = _BulletActive();
  if (touched.CompareTag("Steel") || touched.CompareTag("Wall") ||
      (touched.CompareTag("EnemyForterss") && active)) {
    _StopBullet(transform().position());
  } else if (touched.CompareTag("TankBot") && active && !_isBullet) {
    _HitEnemy(touched);
  } else if (touched.CompareTag("Eagle") && active) {
    _StrikeEagle(touched, touched.transform().position());
  } else if (touched.CompareTag("BulletBot") && active) {
    // The hit effect appears at the enemy bullet, not at this one.
    _StopBullet(touched.transform().position());
  }
}

void GRIVTrigger::_HitEnemy(GameObject& enemyObject) {
  _isBullet = true;
  auto* enemy = enemyObject.GetComponent<GRIVEnemy>();
  // A tank already down: the bullet flies on, and this handler stays busy.
  if (!enemy || enemy->Hp() <= 0) return;
  Engine& e = engine();
  auto& directory = GRIVGetComponent::Instance(e);
  auto& sound = GRIVSoundManager::Instance(e);
  // Read before the stop hands the bullet back; without a bullet component a hit counts as 1. The
  // cast below drops fractions, so 1.5 takes 1 hit point.
  const float damage = bullet() ? bullet()->DameBullet() : 1;
  _StopBullet(transform().position());
  enemy->SetHp(enemy->Hp() - static_cast<int>(damage));
  GRIVItemManager* items = directory.ItemManager();
  // Drops are asked for on each hit that lands, not just on the killing one.
  if (enemy->IsItem()) {
    sound.PlayEffect(GRIVSoundEnum::EFFECT_TANK_ITEM);
    if (items) items->CreateItem();
  } else {
    // Leans on the order of EnemyKind: a kind placed after Fast gets the second sound.
    sound.PlayEffect(enemy->Kind() <= EnemyKind::Fast ? GRIVSoundEnum::EFFECT_TANK_NORMAL
                                                      : GRIVSoundEnum::FIRE_TANK_3_4);
  }
  if (enemy->IsGold()) {
    sound.PlayEffect(GRIVSoundEnum::EFFECT_TANK_ITEM);
    if (items) items->CreateGold();
  }
  if (enemy->Hp() <= 0) {
    CountKill(enemy->Kind());
    enemyObject.SetActive(false);
    if (GRIVBulletManager* bullets = directory.BulletManager())
      bullets->ShowEffectTank(enemyObject.transform().position());
    sound.PlayEffect(GRIVSoundEnum::EFFECT_TANK_NORMAL);
    // A level 3 tank is worth 300.
    const int points = enemy->Level() * 100;
    if (GRIVGamePlayManager* match = directory.GamePlayManager()) {
      match->SetPoint(match->Point() + points);
      match->UpdateScorePlayer();
      // The points are added first, so the extra-life test sees the total with this kill in it.
      match->UpLifeScore(GRIVScore::IsScoreUpLife(match->Point()));
      match->ShowTxtPoint(enemyObject, std::to_string(points), false);
    }
    if (GRIVTankManager* tanks = directory.TankManager()) tanks->RemoveTankMenu();
  }
  _isBullet = false;
}

}  // namespace orv
