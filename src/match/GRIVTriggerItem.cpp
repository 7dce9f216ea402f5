/*
 * Turns contact with the player's tank into score, a tally and an effect, in that order, and then
 * destroys the pick-up. The effect is chosen by the object's tag, looked up in a table built once
 * from kItemTags.
 */
#include "match/GRIVTriggerItem.h"

#include "audio/GRIVSoundManager.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVScore.h"
#include "match/GRIVTankManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace orv {

const std::map<std::string, GRIVActionItemType, std::less<>>& GRIVTriggerItem::_DicItem() {
  static const std::map<std::string, GRIVActionItemType, std::less<>> table = [] {
    std::map<std::string, GRIVActionItemType, std::less<>> tags;
    // The position in kItemTags becomes the enum value: the tag at index 2 gets the kind whose
    // value is 2, so the array and GRIVActionItemType must keep the same order.
    for (int kind = 0; kind < static_cast<int>(std::size(kItemTags)); ++kind) {
      tags.emplace(std::string(kItemTags[kind]), static_cast<GRIVActionItemType>(kind));
    }
    return tags;
  }();
  return table;
}

GRIVActionItemType GRIVTriggerItem::KindOfTag(std::string_view tag) {
  const auto it = _DicItem().find(tag);
  return it == _DicItem().end() ? GRIVActionItemType::NONE : it->second;
}

void GRIVTriggerItem::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("TankPlayer") || !gameObject().activeInHierarchy() || _isEat) return;
  _isEat = true;
  Engine& e = engine();
  auto& directory = GRIVGetComponent::Instance(e);
  GRIVSoundManager::Instance(e).PlayEffect(GRIVSoundEnum::GIVE_ITEM);
  if (GRIVGamePlayManager* match = directory.GamePlayManager()) {
    // The points go in first, so that the extra-life check below reads a total that includes them.
    match->SetPoint(match->Point() + kPoints);
    match->UpdateScorePlayer();
    match->UpLifeScore(GRIVScore::IsScoreUpLife(match->Point()));
  }
  if (GRIVTankManager* tanks = directory.TankManager(); tanks && tanks->lsCreateTanks.size() > 4) {
    ++tanks->lsCreateTanks[4];
  }
  if (GRIVGamePlayManager* match = directory.GamePlayManager()) {
    match->ShowTxtPoint(gameObject(), std::to_string(kPoints), false);
  }
  if (GRIVItemManager* items = directory.ItemManager()) items->UseItem(KindOfTag(gameObject().tag()));
  e.Destroy(gameObject());
}

}  // namespace orv
