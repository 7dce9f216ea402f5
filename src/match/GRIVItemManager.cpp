/*
 * Turns a pick-up or a bought item into its effect on the match. UseItem raises the count on the
 * player's GRIVItem and hands over to the effect method, while the shop methods enter the same
 * effects directly. Bomb, gun, star and boat act at once; clock, shield and shovel start routines
 * that end their effect after a wait. Those routines hold tanks and managers by Ref, because these
 * may be gone when the wait ends.
 */
#include "match/GRIVItemManager.h"

#include <algorithm>
#include <string>

#include "audio/GRIVSoundManager.h"
#include "battlefield/GRIVExplosion.h"
#include "battlefield/GRIVMapManager.h"
#include "battlefield/GRIVPhysicsLayers.h"
#include "combat/FacingAngle.h"
#include "combat/GRIVBulletManager.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/TankPictureEnums.h"
#include "match/GRIVCreateGold.h"
#include "match/GRIVCreateItem.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemHelp.h"
#include "match/GRIVProbability.h"
#include "match/GRIVScore.h"
#include "match/GRIVShowOffItem.h"
#include "match/GRIVTankManager.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WhileAlive.h"
#include "profile/GRIVConfig.h"
#include "profile/GRIVDataManager.h"

namespace orv {

using D = GRIVDataManager;

namespace {

GRIVItem* ItemOf(GameObject& tank) {
  return tank.GetComponent<GRIVItem>();
}

// The level on the tank itself comes first; the profile's level stands in when the tank has no
// GRIVPlayer.
int LevelOf(const GameObject& tank) {
  const auto* player = tank.GetComponent<GRIVPlayer>();
  return player ? player->Level() : D::GetLevelTankPlayer();
}

}  // namespace

// --- drops

int GRIVItemManager::_DropCell() {
  // Draws again until the cell is not an excluded one: 636 is thrown away, 635 is kept. The table
  // must hold at least one cell outside the excluded four, or the loop would not end.
  const int cells = static_cast<int>(GRIVConfig::MAP::TANK_POSITION_CELL.size());
  int cell = 0;
  do {
    cell = Random::Range(0, cells);
  } while (std::find(std::begin(kExcludedCells), std::end(kExcludedCells), cell) != std::end(kExcludedCells));
  return cell;
}

// The old pick-up goes before the recipe and the stage are checked, so a drop that cannot be made
// still clears the field. Entries whose pick-up is already gone are empty and skipped.
void GRIVItemManager::_Drop(GRIVCreateItem& made, const Template& recipe) {
  for (const Ref<GameObject>& old : made.lsNameItem) {
    if (old) engine().Destroy(*old);
  }
  GameObject* stage = _mapManager ? _mapManager->Stage() : nullptr;
  if (!recipe || !stage) return;
  const Vec2 at = GRIVConfig::MAP::TANK_POSITION_CELL[static_cast<std::size_t>(_DropCell())];
  GameObject& pickUp = engine().Instantiate(recipe, Vec3{at.x, at.y, 0}, 0, stage);
  pickUp.transform().SetLocalScale(made.scaleItem);
  pickUp.AddComponent<GRIVShowOffItem>();
  made.lsNameItem.emplace_back(pickUp);
}

void GRIVItemManager::CreateItem() {
  if (!_createItem) return;
  // The kind is drawn before the cell.
  const auto kind = static_cast<std::size_t>(Random::Range(0, static_cast<int>(lsItems.size())));
  // With an empty list no index passes the test, so _Drop gets an empty recipe and only removes
  // the old pick-up.
  _Drop(*_createItem, kind < lsItems.size() ? lsItems[kind] : Template{});
}

void GRIVItemManager::CreateGold() {
  if (!_createGold) return;
  std::size_t entry = 0;
  // The chance is asked for the flag plus one, so flag 0 asks for 1. A GOLD_200 answer picks entry
  // 2, the 200 coin; an answer other than GOLD_100 or GOLD_200 falls back to entry 0, the 50 coin.
  switch (GRIVProbability::GoldProbability(D::GetLevelFlag() + 1)) {
    case GRIVEnumProbability::GOLD::GOLD_100:
      entry = 1;
      break;
    case GRIVEnumProbability::GOLD::GOLD_200:
      entry = 2;
      break;
    default:
      entry = 0;
      break;
  }
  _Drop(*_createGold, entry < lsGolds.size() ? lsGolds[entry] : Template{});
}

// --- power-ups taken

void GRIVItemManager::UseItem(GRIVActionItemType kind) {
  // The counts are raised before the effect starts because the effects lower them again: the
  // shovel at once, a star when it lifts the level, the clock and the shield when their time is
  // up.
  auto& directory = GRIVGetComponent::Instance(engine());
  GameObject* player = directory.TankPlayer();
  GRIVItem* item = player ? ItemOf(*player) : nullptr;
  if (!player || !item) return;
  switch (kind) {
    case GRIVActionItemType::ITEM_BOMB:
      ++item->itemBomb;
      UseItemBomb();
      break;
    case GRIVActionItemType::ITEM_CLOCK:
      item->itemClock += 1;
      UseItemClock(*player, kClockSeconds);
      break;
    case GRIVActionItemType::ITEM_GUN:
      item->itemGun = true;
      UseItemGun(*player);
      break;
    case GRIVActionItemType::ITEM_SHIELD:
      item->itemShield += 1;
      UseItemShield(*player);
      break;
    case GRIVActionItemType::ITEM_SHOVEL:
      item->itemShovel += 1;
      UseItemShovel(player, false);
      break;
    case GRIVActionItemType::ITEM_STAR:
      ++item->itemStar;
      UseItemStar(*player, false);
      break;
    case GRIVActionItemType::ITEM_TANK:
      // The spare tank is only counted here, on the tank and in the profile; the revival itself
      // goes through UseItemTank.
      ++item->itemTank;
      D::SetLifePlayer(D::LifePlayer() + 1);
      if (GRIVTankManager* tanks = directory.TankManager())
        tanks->ChangeLifeTank(std::to_string(D::LifePlayer()));
      break;
    case GRIVActionItemType::ITEM_SHIP:
      if (D::GetItemSwimming()) break;
      // This must come first, since UseItemShip returns at once while the flag is false.
      item->itemShip = true;
      UseItemShip(*player);
      if (GRIVTankManager* tanks = directory.TankManager()) tanks->SwitchItemShip();
      break;
    case GRIVActionItemType::ITEM_HELPER:
    case GRIVActionItemType::NONE:
      break;
  }
}

void GRIVItemManager::UseItemBomb() {
  D::SetCountItemBomb(D::CountItemBomb() + 1);
  auto& directory = GRIVGetComponent::Instance(engine());
  GRIVTankManager* tanks = directory.TankManager();
  if (!tanks) return;
  GRIVGamePlayManager* match = directory.GamePlayManager();
  GRIVBulletManager* bullets = directory.BulletManager();
  auto& sound = GRIVSoundManager::Instance(engine());
  // RemoveTankMenu may start the win; the slots stay as they are while the bomb goes through them.
  const std::vector<Ref<GameObject>> slots = tanks->lsObjectTanks;
  // Slot 0 is left out, and so are empty slots and tanks not active on the field.
  for (std::size_t slot = 1; slot < slots.size(); ++slot) {
    GameObject* enemy = slots[slot].get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    sound.PlayEffect(GRIVSoundEnum::EFFECT_TANK_NORMAL);
    if (bullets && bullets->animEffectTank) {
      engine().Destroy(engine().Instantiate(bullets->animEffectTank, enemy->transform().position()),
                       kBombEffectSeconds);
    }
    const auto* base = enemy->GetComponent<GRIVTankBase>();
    // A level 3 enemy gives 300 points; one without a GRIVTankBase counts as level 1 and gives
    // 100.
    const int points = (base ? base->Level() : 1) * 100;
    if (match) {
      match->ShowTxtPoint(*enemy, std::to_string(points), false);
      match->SetPoint(match->Point() + points);
      match->UpdateScorePlayer();
      // The test reads the new total, so the points must be added first. It runs once per enemy:
      // levels 1 and 4 add 100, test, then add 400 and test again.
      match->UpLifeScore(GRIVScore::IsScoreUpLife(match->Point()));
    }
    enemy->SetActive(false);
    tanks->RemoveTankMenu();
  }
}

void GRIVItemManager::UseItemClock(GameObject& tank, float seconds) {
  D::SetCountItemClock(D::CountItemClock() + 1);
  StartRoutine(_Clock(tank, seconds));
}

// Clocks run side by side. With one taken at 0 s and one at 5 s, itemClock goes 1, 2, then 1 at 8
// s and 0 at 13 s.
Routine GRIVItemManager::_Clock(Ref<GameObject> tank, float seconds) {
  Ref<GRIVTankManager> tanks = GRIVGetComponent::Instance(engine()).TankManager();
  if (tanks) tanks->FreezeEnemies();
  co_await WaitForSeconds(seconds);
  if (tank) {
    // A revival meanwhile set the count to 0; it must not go below, or the next clock would not freeze.
    if (GRIVItem* item = ItemOf(*tank)) item->itemClock = std::max(0.0f, item->itemClock - 1);
  }
  // Each clock releases every enemy when it ends, whether or not another one still runs.
  if (tanks) tanks->ReleaseEnemies();
}

// The picture follows `level`, but the stats follow the level in the profile, so callers store the
// new level there before they call this.
void GRIVItemManager::_ShowLevel(GameObject& tank, int level) {
  if (_tankSpriteManager) {
    const int direction = GRIVTankManager::GetIndexDirectionTank(WholeDegrees(tank.transform().eulerZ()));
    _tankSpriteManager->ChangeImageMoveTank(tank, direction, level, INDEX_TANK::TANK_PLAYER);
  }
  if (GRIVTankManager* tanks = GRIVGetComponent::Instance(engine()).TankManager()) {
    tanks->InitPlayerFromTables(tank, D::GetLevelTankPlayer());
  }
}

void GRIVItemManager::_UpdateButtonShopStar() {
  if (GRIVUsedItem* buttons = GRIVUsedItem::OnItemManager(engine())) buttons->UpdateButtonShopStar();
}

void GRIVItemManager::UseItemGun(GameObject& tank) {
  D::SetCountItemGun(D::CountItemGun() + 1);
  // Whatever the level below 4, the gun jumps straight to 4 and counts as one level-up. At level 4
  // only the use is counted.
  if (LevelOf(tank) <= 3) {
    D::SetCountTankLevelUp(D::GetCountTankLevelUp() + 1);
    D::SetLevelTankPlayer(4);
    _ShowLevel(tank, 4);
  }
  _UpdateButtonShopStar();
  if (GRIVItem* item = ItemOf(tank)) item->itemGun = false;
}

void GRIVItemManager::UseItemStar(GameObject& tank, bool isHandles) {
  const int level = LevelOf(tank);
  if (level <= 3) {
    D::SetCountItemStar(D::CountItemStar() + 1);
    D::SetCountTankLevelUp(D::GetCountTankLevelUp() + 1);
    // UseItem has already counted a star that was picked up, so one that lifts the level is taken
    // off again; at level 4 it stays counted. A bought star was never counted, so nothing is taken
    // back.
    if (GRIVItem* item = ItemOf(tank); item && !isHandles) --item->itemStar;
    D::SetLevelTankPlayer(level + 1);
    _ShowLevel(tank, level + 1);
  }
  // At level 4 the stats are applied again all the same.
  if (GRIVTankManager* tanks = GRIVGetComponent::Instance(engine()).TankManager()) {
    tanks->InitPlayerFromTables(tank, D::GetLevelTankPlayer());
  }
  _UpdateButtonShopStar();
}

void GRIVItemManager::UseItemShield(GameObject& tank) {
  D::SetCountItemShield(D::CountItemShield() + 1);
  // The total grows when the shield is taken, not when its turn comes: two taken together show 20
  // s at once.
  _timeBuildShield += static_cast<float>(kShieldSeconds);
  StartRoutine(_Shield(tank));
}

Routine GRIVItemManager::_Shield(Ref<GameObject> tank) {
  // The first shield draws ticket 0 and starts at once. A second one taken during it draws ticket
  // 1 and waits until the first has ended and raised _shieldServing to 1.
  const int ticket = _shieldTickets++;
  co_await WaitUntil([this, ticket] { return _shieldServing == ticket; });
  Ref<GameObject> effect;
  if (tank && objectEffectShield) effect = engine().Instantiate(objectEffectShield, tank.get());
  // Waiting in steps of one second keeps the shared total counting down for its readers.
  for (int second = 0; second < kShieldSeconds; ++second) {
    co_await WaitForSeconds(1);
    _timeBuildShield -= 1;
  }
  if (tank) {
    if (GRIVItem* item = ItemOf(*tank)) item->itemShield -= 1;
  }
  if (effect) engine().Destroy(*effect);
  // The turn is passed on even when the tank is gone; otherwise the shields behind this one would
  // wait forever.
  ++_shieldServing;
}

void GRIVItemManager::UseItemShovel(GameObject* tank, bool isHandles) {
  D::SetCountItemShovel(D::CountItemShovel() + 1);
  if (tank && !isHandles) {
    if (GRIVItem* item = ItemOf(*tank)) item->itemShovel -= 1;
  }
  StartRoutine(_Shovel());
}

// Shovels run side by side and all count down one total. One taken at 0 s and one at 5 s bring it
// to 10 + 15 = 25; at 15 s the first ends with about 5 left and leaves the wall alone, and the
// second reaches 0 at 20 s and turns it back.
Routine GRIVItemManager::_Shovel() {
  auto& directory = GRIVGetComponent::Instance(engine());
  Ref<GRIVMapManager> map = directory.MapManager();
  Ref<GRIVExplosion> explosion = directory.Explosion();
  _timeBuildShovel += static_cast<float>(kShovelSeconds);
  if (map) {
    // Enemies around the wall are handled before the steel is put in place.
    map->HandlingEnemyAroundWall();
    map->BuildWallEagle(true);
  }
  if (explosion) explosion->UpdateMapSteelInEagle();
  for (int second = 0; second < kShovelSeconds; ++second) {
    co_await WaitForSeconds(1);
    _timeBuildShovel -= 1;
  }
  // The wall turns back only when the last shovel has run out.
  if (_timeBuildShovel > 0) co_return;
  if (map) map->BuildWallEagle(false);
  if (explosion) explosion->UpdateMapSteelInEagle();
}

void GRIVItemManager::UseItemShip(GameObject& tank) {
  GRIVItem* item = ItemOf(tank);
  if (!item || !item->itemShip) return;
  D::SetCountItemShip(D::CountItemShip() + 1);
  if (auto* player = tank.GetComponent<GRIVPlayer>()) player->CarryBoat(true);
}

void GRIVItemManager::UseItemTank(GameObject& tank) {
  GRIVItem* item = ItemOf(tank);
  // Without a spare tank nothing is counted and no revival starts.
  if (!item || item->itemTank <= 0) return;
  D::SetCountItemLife(D::CountItemLife() + 1);
  if (GRIVTankManager* tanks = GRIVGetComponent::Instance(engine()).TankManager()) {
    StartRoutine(tanks->RevivalTanks(tank));
  }
}

void GRIVItemManager::UsedItemTankHelper() {
  GRIVTankManager* tanks = GRIVGetComponent::Instance(engine()).TankManager();
  if (!_itemHelp || !tanks) return;
  Ref<GameObject> flash;
  // The flash is made at the origin only for the moment; CreateTankHelp moves it to the spawn
  // place before showing it.
  if (tanks->objectEffect) flash = engine().Instantiate(tanks->objectEffect, Vec3{0, 0, 0});
  // The routine runs on the item helper's component, and the set-up is bound to the tank manager's
  // life because it is called only after the flash.
  _itemHelp->StartRoutine(_itemHelp->CreateTankHelp(_itemHelp->tankHelpTemplate, flash,
                                                    WhileAlive(*tanks, &GRIVTankManager::SetupTankHelp)));
}

// --- bought items

void GRIVItemManager::ItemShovelBuyInShop() {
  // No tank is passed, as a bought shovel has no count on the tank to take back.
  UseItemShovel(nullptr, true);
}

void GRIVItemManager::ItemShieldBuyInShop(GameObject& tank) {
  // The count is raised here because this path skips UseItem, and _Shield takes one off when it
  // ends.
  if (GRIVItem* item = ItemOf(tank)) item->itemShield += 1;
  UseItemShield(tank);
}

void GRIVItemManager::ItemStarBuyInShop(GameObject& tank) {
  UseItemStar(tank, true);
}

void GRIVItemManager::ItemHelperBuyInShop() {
  D::SetCountItemHelper(D::CountItemHelper() + 1);
  UsedItemTankHelper();
}

}  // namespace orv
