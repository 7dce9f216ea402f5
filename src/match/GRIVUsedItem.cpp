/*
 * Runs the four item buttons against the stock kept by GRIVDataManager. At start each count is
 * read into a member. A press goes through _Spend, which lowers only that member; the handler then
 * starts the effect, stores the new count, locks the button and, except for the helper, starts the
 * cool-down. When a cool-down ends, the button is judged again one frame later from the stored
 * stock.
 */
#include "match/GRIVUsedItem.h"

#include "match/GRIVGetComponent.h"
#include "match/GRIVItemManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GRIVDataManager.h"
#include "services/GRIVFirebaseManager.h"

namespace orv {

using D = GRIVDataManager;

GRIVUsedItem* GRIVUsedItem::OnItemManager(Engine& engine) {
  GameObject* holder = engine.Find("ItemManager");
  return holder ? holder->GetComponent<GRIVUsedItem>() : nullptr;
}

std::string GRIVUsedItem::CountText(int count) {
  return "X " + std::to_string(count);
}

// The pointers lead to this component's own members, so a write through count changes the member
// itself. The default case makes ITEM_NONE act as the helper, as it does in _Stock and _Store.
GRIVUsedItem::Parts GRIVUsedItem::_Parts(ITEM item) {
  switch (item) {
    case ITEM::ITEM_SHOVEL:
      return {&indexItemShovel, &_btnItemShovel, &_txtItemShovel, &_txtCountShovel};
    case ITEM::ITEM_SHIELD:
      return {&indexItemShield, &_btnItemShield, &_txtItemShield, &_txtCountShield};
    case ITEM::ITEM_STAR:
      return {&indexItemStar, &_btnItemStar, &_txtItemStar, &_txtCountStar};
    default:
      return {&indexItemHelper, &_btnItemHelper, &_txtItemHelper, &_txtCountHelper};
  }
}

int GRIVUsedItem::_Stock(ITEM item) {
  switch (item) {
    case ITEM::ITEM_SHOVEL:
      return D::GetAmountItemShovel();
    case ITEM::ITEM_SHIELD:
      return D::GetAmountItemShield();
    case ITEM::ITEM_STAR:
      return D::GetAmountItemStar();
    default:
      return D::GetAmountItemHelper();
  }
}

void GRIVUsedItem::_Store(ITEM item, int count) {
  switch (item) {
    case ITEM::ITEM_SHOVEL:
      D::SetAmountItemShovel(count);
      break;
    case ITEM::ITEM_SHIELD:
      D::SetAmountItemShield(count);
      break;
    case ITEM::ITEM_STAR:
      D::SetAmountItemStar(count);
      break;
    default:
      D::SetAmountItemHelper(count);
      break;
  }
}

void GRIVUsedItem::_SetUsable(ITEM item, bool usable) {
  if (Button* button = _Parts(item).button->get()) button->SetInteractable(usable);
}

void GRIVUsedItem::Start() {
  for (ITEM item : {ITEM::ITEM_SHOVEL, ITEM::ITEM_SHIELD, ITEM::ITEM_STAR, ITEM::ITEM_HELPER}) {
    const Parts parts = _Parts(item);
    *parts.count = _Stock(item);
    if (Text* label = parts.label->get()) label->SetText(CountText(*parts.count));
    if (Text* countDown = parts.countDown->get()) countDown->gameObject().SetActive(false);
    _SetUsable(item, *parts.count > 0);
  }
  // Has to follow the loop, which unlocks by stock alone: at level 4 the star stays locked even
  // with stars left.
  if (D::GetLevelTankPlayer() > 3) _SetUsable(ITEM::ITEM_STAR, false);
  if (D::GetIsTankHelper()) _SetUsable(ITEM::ITEM_HELPER, false);
}

GameObject* GRIVUsedItem::_Player() const {
  return GRIVGetComponent::Instance(engine()).TankPlayer();
}

// The press is logged even when nothing is spent. With needsTank the player's tank must exist and
// be active, which is what lets the shield and star handlers dereference _Player() after a true
// result. Saving the lowered count is left to the caller.
bool GRIVUsedItem::_Spend(ITEM item, std::string_view trackingName, bool needsTank) {
  GRIVFirebaseManager::Instance(engine()).LogTrackingClickButton(trackingName, "CLICK", 1);
  GameObject* player = _Player();
  if (needsTank && !player) return false;
  const Parts parts = _Parts(item);
  if (*parts.count <= 0 || (needsTank && !player->activeInHierarchy())) return false;
  --*parts.count;
  if (Text* label = parts.label->get()) label->SetText(CountText(*parts.count));
  return true;
}

// Needs no tank, so a shovel can be used while the player's tank is destroyed.
void GRIVUsedItem::HandleShovels() {
  if (!_Spend(ITEM::ITEM_SHOVEL, "BUTTON_BUY_ITEM_SHOVEL", false)) return;
  if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
    items->ItemShovelBuyInShop();
  _Store(ITEM::ITEM_SHOVEL, indexItemShovel);
  _SetUsable(ITEM::ITEM_SHOVEL, false);
  StartRoutine(_CountDownReuseItem(ITEM::ITEM_SHOVEL, kShovelCoolDown));
}

void GRIVUsedItem::HandleShields() {
  if (!_Spend(ITEM::ITEM_SHIELD, "BUTTON_BUY_ITEM_SHIELD", true)) return;
  if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
    items->ItemShieldBuyInShop(*_Player());
  _Store(ITEM::ITEM_SHIELD, indexItemShield);
  _SetUsable(ITEM::ITEM_SHIELD, false);
  StartRoutine(_CountDownReuseItem(ITEM::ITEM_SHIELD, kCoolDown));
}

void GRIVUsedItem::HandleStars() {
  if (!_Spend(ITEM::ITEM_STAR, "BUTTON_BUY_ITEM_STAR", true)) return;
  if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
    items->ItemStarBuyInShop(*_Player());
  _Store(ITEM::ITEM_STAR, indexItemStar);
  // The lock comes after the effect because a change of level refreshes this button through
  // UpdateButtonShopStar, which could unlock it again; during the cool-down the flag holds such
  // refreshes off.
  _SetUsable(ITEM::ITEM_STAR, false);
  StartRoutine(_CountDownReuseItem(ITEM::ITEM_STAR, kCoolDown));
}

void GRIVUsedItem::HandleHelpers() {
  if (!_Spend(ITEM::ITEM_HELPER, "BUTTON_BUY_ITEM_HELPER", true)) return;
  if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
    items->ItemHelperBuyInShop();
  _Store(ITEM::ITEM_HELPER, indexItemHelper);
  // Locked while the helper tank lives; its cool-down starts when it is destroyed.
  _SetUsable(ITEM::ITEM_HELPER, false);
}

Routine GRIVUsedItem::_CountDownReuseItem(ITEM item, int seconds) {
  Ref<Text> countDown = *_Parts(item).countDown;
  if (countDown) countDown->gameObject().SetActive(true);
  _CoolingDown(item) = true;
  // Zero is shown for a second too: from 10 the label runs through eleven values, with a wait
  // after each.
  for (int i = seconds; i >= 0; --i) {
    if (countDown) countDown->SetText(std::to_string(i));
    co_await WaitForSeconds(1);
  }
  // Cleared before the refresh is started, since UpdateButtonShopStar keeps the star locked for as
  // long as this flag is set.
  _CoolingDown(item) = false;
  if (countDown) countDown->gameObject().SetActive(false);
  StartRoutine(_DelayUpdateButtonItem(item));
}

Routine GRIVUsedItem::_DelayUpdateButtonItem(ITEM item) {
  co_await NextFrame();
  if (item == ITEM::ITEM_STAR) {
    UpdateButtonShopStar();
  } else {
    _SetUsable(item, _Stock(item) > 0);
  }
}

void GRIVUsedItem::UpdateButtonShopStar() {
  // With no cool-down running, level 3 and two stars unlock the button; level 4 or an empty stock
  // locks it.
  _SetUsable(ITEM::ITEM_STAR,
             !_CoolingDown(ITEM::ITEM_STAR) && D::GetLevelTankPlayer() <= 3 && D::GetAmountItemStar() > 0);
}

// Does not lock the button itself, but counts on HandleHelpers or Start having done so.
void GRIVUsedItem::UpdateButtonHelper() {
  StartRoutine(_CountDownReuseItem(ITEM::ITEM_HELPER, kCoolDown));
}

}  // namespace orv
