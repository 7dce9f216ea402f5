/*
 * Pays a coin's amount into the stored gold once, on the first contact with an object tagged
 * TankPlayer, then shows the amount and the new total and removes the coin.
 */
#include "match/GRIVTriggerGold.h"

#include <string>

#include "audio/GRIVSoundManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVGold.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "profile/GRIVDataManager.h"

namespace orv {

void GRIVTriggerGold::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("TankPlayer") || !gameObject().activeInHierarchy() || _isGold) return;
  // Set before anything is paid, so a second contact with the same coin returns above and adds
  // nothing.
  _isGold = true;
  Engine& e = engine();
  GRIVSoundManager::Instance(e).PlayEffect(GRIVSoundEnum::GIVE_ITEM);
  const auto* coin = GetComponent<GRIVGold>();
  const int money = coin ? coin->_money : 0;
  GRIVDataManager::SetGoldPlayer(GRIVDataManager::GetGoldPlayer() + money);
  if (GRIVGamePlayManager* match = GRIVGetComponent::Instance(e).GamePlayManager()) {
    match->ShowTxtPoint(gameObject(), std::to_string(money), true);
    match->ChangeTextGold(GRIVDataManager::GetGoldPlayer());
  }
  e.Destroy(gameObject());
}

}  // namespace orv
