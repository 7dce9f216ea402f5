#pragma once

#include <vector>

#include "match/GRIVActionItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVCreateGold;
class GRIVCreateItem;
class GRIVItemHelp;
class GRIVMapManager;
class GRIVSpriteManager;

// The power-ups and gold drops of a match, on the scene object named "ItemManager": it drops a pick-up on a
// random cell each time a carrier is hit, and runs the effects of power-ups taken and of items bought in the
// shop (fired from the item buttons). Running effects are routines on this component, so that pause stops
// their timers.
class GRIVItemManager : public Component {
 public:
  // Set when the scene is built.
  Ref<GRIVMapManager> _mapManager;
  Ref<GRIVCreateItem> _createItem;
  Ref<GRIVCreateGold> _createGold;
  Ref<GRIVSpriteManager> _tankSpriteManager;
  Ref<GRIVItemHelp> _itemHelp;
  std::vector<Template> lsItems;  // one power-up pick-up per kind 0 to 7
  std::vector<Template> lsGolds;  // coins of 50, 100 and 200 gold
  Template objectEffectShield;

  // Drops a power-up / a coin on the field: each hit on a carrier. At most one of each lies on the field.
  virtual void CreateItem();
  virtual void CreateGold();

  // The effect of a power-up the player's tank took.
  void UseItem(GRIVActionItemType kind);
  void UseItemBomb();
  void UseItemClock(GameObject& tank, float seconds);
  void UseItemGun(GameObject& tank);
  virtual void UseItemShield(GameObject& tank);
  // `tank` may be none (the shovel bought in the shop); `isHandles`: a bought item, not a pick-up.
  void UseItemShovel(GameObject* tank, bool isHandles);
  void UseItemStar(GameObject& tank, bool isHandles);
  // Puts the boat on the player's tank.
  virtual void UseItemShip(GameObject& tank);
  // Spends a spare tank and brings the player's tank back.
  virtual void UseItemTank(GameObject& tank);
  // Brings the helper tank in.
  virtual void UsedItemTankHelper();

  // The item buttons.
  void ItemShovelBuyInShop();
  void ItemShieldBuyInShop(GameObject& tank);
  void ItemStarBuyInShop(GameObject& tank);
  void ItemHelperBuyInShop();

  // Seconds of steel wall still owed, and of shields running or queued.
  float TimeBuildShovel() const { return _timeBuildShovel; }
  float TimeBuildShield() const { return _timeBuildShield; }

  static constexpr float kClockSeconds = 8;
  static constexpr int kShieldSeconds = 10;
  static constexpr int kShovelSeconds = 15;
  static constexpr float kBombEffectSeconds = 0.2f;
  // Drop cells never used: the headquarters' own four.
  static constexpr int kExcludedCells[] = {636, 637, 662, 663};

 private:
  // Replaces the pick-up of one sort on a random drop cell.
  void _Drop(GRIVCreateItem& made, const Template& recipe);
  static int _DropCell();
  // The player's tank set up from the stat tables at a level, facing as it does, in the player's colour.
  void _ShowLevel(GameObject& tank, int level);
  void _UpdateButtonShopStar();
  Routine _Clock(Ref<GameObject> tank, float seconds);
  Routine _Shield(Ref<GameObject> tank);
  Routine _Shovel();

  float _timeBuildShovel = 0;
  float _timeBuildShield = 0;
  // Shields take turns: each waits for the one before it.
  int _shieldTickets = 0;
  int _shieldServing = 0;
};

}  // namespace orv
