/*
 * Lets the player switch between two tank skins, kept in the profile as an index. Each enabling of
 * the component refreshes the buy buttons and the marking, and each choice stores the index before
 * _ShowInUse reads it back.
 */
#include "menus/GRIVChangeAtSellectMap.h"

#include "audio/GRIVSoundManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
using DM = GRIVDataManager;
}

void GRIVChangeAtSellectMap::OnEnable() {
  if (_btnBuyDefault) _btnBuyDefault->SetActive(false);
  if (_btnBuyLaser) {
    if (DM::BuyTankLaser()) {
      _btnBuyLaser->SetActive(false);
    } else if (auto* image = _btnBuyLaser->GetComponent<Image>()) {
      image->SetColor(GRIVConfig::COLOR::DEFAULT_WHITE);
    }
  }
  _ShowInUse();
}

// Without the purchase the press is dropped before the sound and the index change.
void GRIVChangeAtSellectMap::_BtnUseTankLaser() {
  if (!DM::BuyTankLaser()) return;
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  DM::SetIndexSkinTankPlayer(1);
  _ShowInUse();
}

void GRIVChangeAtSellectMap::_BtnUseTankDefault() {
  GRIVSoundManager::Instance(engine()).PlayEffect(GRIVSoundEnum::BUTTON);
  DM::SetIndexSkinTankPlayer(0);
  _ShowInUse();
}

void GRIVChangeAtSellectMap::_ShowInUse() {
  // Index 1 marks the laser skin; any other value marks the default one.
  const bool laser = DM::IndexSkinTankPlayer() == 1;
  if (_pnlTankDefault) _pnlTankDefault->SetSprite(laser ? _btnOff : _btnOn);
  if (_pnlTankLaser) _pnlTankLaser->SetSprite(laser ? _btnOn : _btnOff);
}

}  // namespace orv
