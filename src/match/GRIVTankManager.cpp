/*
 * Puts the player's tank and the enemies on the battlefield and steers their comings and goings.
 * They share lsObjectTanks, where slot 0 is taken as the player and the slots from 1 up as
 * enemies. Start fills the enemy queue lsTankOfStage, places the player and starts the spawn
 * routine, which sends each enemy through SetupOneTankBot and uses the slots of inactive tanks
 * again. RemoveTankMenu lowers the panel's enemy count and starts the match's result routine when
 * it runs out. Holding, releasing and reviving work on the same slots.
 */
#include "match/GRIVTankManager.h"

#include <algorithm>
#include <span>

#include "ai/GRIVDictionaryAI.h"
#include "ai/GRIVEnemyAICleanup.h"
#include "ai/GRIVEnemyAIDestroyHeadQuater.h"
#include "ai/GRIVEnemyAIDestroyUserTank.h"
#include "ai/GRIVEnemyAINormal.h"
#include "ai/GRIVEnumDirection.h"
#include "ai/GRIVSumPointTileMap.h"
#include "ai/GRIVSupportTank.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVChangeColorTank.h"
#include "combat/GRIVDictionaryEnemy.h"
#include "combat/GRIVDictionaryPlayer.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVHelp.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/GRIVTankController.h"
#include "combat/GRIVTriggerTank.h"
#include "combat/TankDirection.h"
#include "combat/TankPictureEnums.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "match/GRIVUsedItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Graphic.h"
#include "profile/GRIVDataManager.h"

namespace orv {

namespace {
constexpr const char* kTankPlayerName = "TankPlayer";
// The enemies of a match that carry gold and power-ups, by their order number (0 for the first).
constexpr int kGoldCarrierOrders[] = {4, 14};
// No number stands in both lists, so one enemy does not carry gold and a power-up at once.
constexpr int kItemCarrierOrders[] = {3, 10, 17};

bool IsAmong(int order, std::span<const int> orders) {
  return std::find(orders.begin(), orders.end(), order) != orders.end();
}
}  // namespace

// The order matters. The queue, the panel's enemy count and the five result counters must exist
// before the spawn routine uses them, the skin flag must be set before the player's values are
// chosen, and the player must take slot 0 before enemies are appended.
void GRIVTankManager::Start() {
  GetStageLevel(GRIVConfig::STAGE_LEVEL_TANK::STAGE_LEVEL(), GRIVDataManager::GetLevelFlag());
  SetupEnemy(GRIVDataManager::GetLevelFlag());
  _isSkinTank = GRIVDataManager::IndexSkinTankPlayer() != 0;
  InitLsCreateTanks(lsCreateTanks);
  _CreateTankPlayer(playerTankTemplate);
  StartRoutine(CreateTankEnemyInGame());
  ChangeLifeTank(std::to_string(GRIVDataManager::LifePlayer()));
  if (GRIVDataManager::GetIsTankHelper()) {
    if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager())
      items->UsedItemTankHelper();
  }
}

void GRIVTankManager::FixedUpdate() {
  CheckMovingPlayer();
}

// --- the player's tank

void GRIVTankManager::InitPlayerFromTables(GameObject& tank, int level) const {
  auto* player = tank.GetComponent<GRIVPlayer>();
  if (!player) return;
  // The laser skin changes only the rate of fire and the tank type; hit points, speed and bullets
  // come from the same tables for both. The level must be a key of each table used, since at()
  // throws for a missing one.
  const auto& rates =
      _isSkinTank ? GRIVDictionaryPlayer::DicRateOfFireLaser() : GRIVDictionaryPlayer::DicRateOfFire();
  player->Init(level, GRIVDictionaryPlayer::DicHP().at(level), GRIVDictionaryPlayer::DicSpeeds().at(level),
               GRIVDictionaryPlayer::DicNumberBullets().at(level), rates.at(level),
               _isSkinTank ? GRIVTankType::TANK_PLAYER_LASER : GRIVTankType::TANK_PLAYER_NORMAL);
}

void GRIVTankManager::_CreateTankPlayer(const Template& recipe) {
  if (!recipe) return;
  _SetupTankPlayer(engine().Instantiate(recipe));
}

void GRIVTankManager::_SetupTankPlayer(GameObject& tank) {
  tank.AddComponent<GRIVTriggerTank>();
  auto& item = tank.AddComponent<GRIVItem>();
  const int level = GRIVDataManager::GetLevelTankPlayer();
  InitPlayerFromTables(tank, level);
  if (spriteManager)
    spriteManager->ChangeImageMoveTank(tank, GetIndexDirectionTank(0), level, INDEX_TANK::TANK_PLAYER);
  tank.transform().SetPosition(BattlefieldPlacement::kPlayerStart);
  tank.SetName(kTankPlayerName);
  // The spare tanks are held twice, here and in the profile; RevivalTanks lowers both together.
  item.itemTank = GRIVDataManager::LifePlayer();
  if (GRIVDataManager::GetItemSwimming()) {
    item.itemShip = true;
    if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager()) items->UseItemShip(tank);
  }
  // Goes in at the front, because the other methods take slot 0 as the player and begin at slot 1
  // for enemies.
  lsObjectTanks.insert(lsObjectTanks.begin(), Ref<GameObject>(tank));
}

// Makes the player's tank drive one way. The body is made dynamic again after its rest, the tank
// is put on its lane if the direction is new, and then the one movement routine is replaced by
// that of the new direction.
void GRIVTankManager::StartMoveTank(int direction) {
  GameObject* tank = lsObjectTanks.empty() ? nullptr : lsObjectTanks[0].get();
  if (!tank) return;
  isMovingPlayer = isMoving = true;
  if (auto* body = tank->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
  if (tankController) tankController->_MoveDirectionTank(direction);
  const std::optional<TankDirection> way = TankDirectionOf(direction);
  // Only a change of direction snaps the tank to its lane; repeated calls with the same direction
  // leave its position alone.
  if (direction != static_cast<int>(lineType)) {
    lineType = static_cast<GRIVLineCastType>(direction);
    _SnapToLane(*tank,
                way && IsSideways(*way) ? GRIVEnumDirection::LEFT_RIGHT : GRIVEnumDirection::UP_BOTTOM);
  }
  if (!way || !tankController) return;
  tankController->StartMoveTank(direction);
  if (const auto* player = tank->GetComponent<GRIVPlayer>(); player && spriteManager) {
    spriteManager->ChangeImageMoveTank(*tank, direction, player->Level(), INDEX_TANK::TANK_PLAYER);
  }
  // One routine at most may drive the tank. If the old one went on, a turn from up to right would
  // leave two routines moving it along both axes.
  if (_corMoveTank) StopRoutine(_corMoveTank);
  switch (*way) {
    case TankDirection::Up:
      _corMoveTank = StartRoutine(tankController->MoveTankTop(*tank, direction, direction));
      break;
    case TankDirection::Down:
      _corMoveTank = StartRoutine(tankController->MoveTankDown(*tank, direction, direction));
      break;
    case TankDirection::Right:
      _corMoveTank = StartRoutine(tankController->MoveTankRight(*tank, direction, direction));
      break;
    case TankDirection::Left:
      _corMoveTank = StartRoutine(tankController->MoveTankLeft(*tank, direction, direction));
      break;
  }
}

void GRIVTankManager::_SnapToLane(GameObject& tank, GRIVEnumDirection axis) {
  const auto* map = GRIVGetComponent::Instance(engine()).MapManager();
  const Tilemap* grid = map ? map->LaneGrid() : nullptr;
  // Without a map or a lane grid the tank keeps its position and simply drives on from there.
  if (!grid) return;
  const Vec2 onLane = GRIVSumPointTileMap::LanePosition(*grid, tank.transform().position().xy(), axis);
  tank.transform().SetPosition({onLane.x, onLane.y, 0});
}

// Only lowers the flags and tells the controller; the body itself becomes static in
// CheckMovingPlayer at a following physics step.
void GRIVTankManager::StopMoveTank() {
  isMovingPlayer = isMoving = false;
  if (tankController) tankController->StopMoveTank();
}

void GRIVTankManager::CheckMovingPlayer() {
  // Called on each physics step, so it must leave a moving tank alone: a static body would undo
  // the dynamic one StartMoveTank has just set.
  if (isMovingPlayer || lsObjectTanks.empty() || !lsObjectTanks[0]) return;
  // A tank at rest is static, so that enemies cannot push it.
  if (auto* body = lsObjectTanks[0]->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
}

bool GRIVTankManager::GetTankMoveSnow() const {
  const GameObject* tank = lsObjectTanks.empty() ? nullptr : lsObjectTanks[0].get();
  if (!tank) return false;
  // One block is the fallback size for a tank without a picture.
  Vec2 size{BattlefieldPlacement::kBlock, BattlefieldPlacement::kBlock};
  if (const auto* picture = tank->GetComponentInChildren<SpriteRenderer>(true);
      picture && picture->sprite()) {
    size = picture->sprite().worldSize();
  }
  const Vec3 scale = tank->transform().lossyScale();
  // Tests an unrotated box of the picture's size times the tank's scale, so a size of 0.5 at scale
  // 2 searches 1 unit. One collider tagged "Snow" is enough, which means a tank only partly on
  // snow counts as well.
  for (Collider2D* found : PhysicsWorld::Of(engine()).OverlapBoxAll(
           tank->transform().position().xy(), {size.x * scale.x, size.y * scale.y}, 0)) {
    if (found->gameObject().CompareTag("Snow")) return true;
  }
  return false;
}

// An angle that the table does not hold gives direction index 0.
int GRIVTankManager::GetIndexDirectionTank(int angle) {
  const auto& table = GRIVDictionaryPlayer::DicDirection();
  const auto it = table.find(angle);
  return it == table.end() ? 0 : it->second;
}

void GRIVTankManager::SetupWhenTankLv4DownLv3(GameObject& tank) {
  // The level is read from the profile, so the lowered level must be stored there before this is
  // called.
  InitPlayerFromTables(tank, GRIVDataManager::GetLevelTankPlayer());
  if (GRIVUsedItem* buttons = GRIVUsedItem::OnItemManager(engine())) buttons->UpdateButtonShopStar();
}

void GRIVTankManager::SwitchItemShip() {
  // This is a toggle, not a setter: two calls in a row cancel each other out.
  GRIVDataManager::SetItemSwimming(!GRIVDataManager::GetItemSwimming());
}

void GRIVTankManager::ChangeLifeTank(std::string text) {
  if (GRIVHeadQuater* panel = GRIVGetComponent::Instance(engine()).HeadQuater())
    panel->SetLifeTank(std::move(text));
}

// --- enemies

void GRIVTankManager::SetupEnemy(int /*level*/) {
  GRIVHeadQuater* panel = GRIVGetComponent::Instance(engine()).HeadQuater();
  // With no panel nothing is stored, and the spawn routine falls back to the same constant for its
  // total.
  if (!panel) return;
  panel->SetNumberTankNPC(GRIVHeadQuater::kEnemiesPerMap);
  panel->ChangeTextTankNPC();
}

void GRIVTankManager::InitLsCreateTanks(std::vector<int>& list) {
  // Appends five zeros, so it expects an empty list. Entries 0 to 3 count enemies of levels 1 to
  // 4, and entry 4 the power-ups.
  list.insert(list.end(), 5, 0);
}

void GRIVTankManager::GetStageLevel(const std::vector<std::vector<GRIVConfig::INFO_TANK>>& stageLevel,
                                    int levelIndex) {
  const std::vector<int> compositions = GRIVDataManager::GetDataTankMap();
  // A campaign index the profile's list does not cover (a profile that never opened the map selection) gets
  // the composition the selection would have given it outside stage 2.
  const bool listed = levelIndex >= 0 && levelIndex < static_cast<int>(compositions.size());
  if (!listed) Log::Info() << "campaign position " << levelIndex << " is not in the profile's enemy list";
  const int count = static_cast<int>(stageLevel.size());
  // The fallback repeats the compositions stage by stage: with 35 maps per stage, index 40 takes
  // composition 40 % 35 = 5.
  int chosen = listed ? compositions[static_cast<std::size_t>(levelIndex)] : levelIndex % kMapsPerStage;
  if (chosen < 0 || chosen >= count) {
    Log::Warn() << "enemy composition " << chosen << " does not exist; the first one is used";
    chosen = 0;
  }
  // Cleared before the test for an empty table, so no enemies of a former map stay in the queue.
  // An empty queue is then handled by GetLevelTankBot.
  lsTankOfStage.clear();
  if (count == 0) return;
  for (const GRIVConfig::INFO_TANK& entry : stageLevel[static_cast<std::size_t>(chosen)]) {
    const auto kind = _DicCategoryEnemy.find(entry.Category);
    if (kind == _DicCategoryEnemy.end()) continue;
    // A negative number is raised to 0 first; cast to an unsigned size it would become a huge
    // count.
    lsTankOfStage.insert(lsTankOfStage.end(), static_cast<std::size_t>(std::max(entry.NumberTank, 0)),
                         kind->second);
  }
  // The promotions replace entries, so the queue keeps its length. When both apply to three Basic
  // tanks, the first gives Basic, Basic, Armor and the second Basic, Power, Armor.
  if (levelIndex >= kFirstArmourMap) _Promote(EnemyKind::Armor);
  if (levelIndex >= kFirstPowerMap) _Promote(EnemyKind::Power);
}

void GRIVTankManager::_Promote(EnemyKind kind) {
  if (lsTankOfStage.empty()) return;
  // Searches from the back, so the stronger tank replaces the last Basic one and comes as late as
  // possible.
  const auto basic = std::find(lsTankOfStage.rbegin(), lsTankOfStage.rend(), EnemyKind::Basic);
  if (basic != lsTankOfStage.rend()) {
    *basic = kind;
    return;
  }
  // Entry 0 wins when it holds the weakest kind; otherwise the weakest nearest the end.
  std::size_t weakest = 0;
  // Relies on the order of the EnemyKind values. The strict comparison keeps the first weakest
  // found from the end: for ranks 3, 2, 4, 2 index 3 is chosen, for 2, 3, 2 index 0 stays.
  for (std::size_t i = lsTankOfStage.size(); i-- > 0;) {
    if (lsTankOfStage[i] < lsTankOfStage[weakest]) weakest = i;
  }
  lsTankOfStage[weakest] = kind;
}

Ref<GameObject> GRIVTankManager::_ShowSpawnFlash(Vec3 at) {
  // With no flash template the reference is empty, which _HideSpawnFlash accepts, so callers need
  // no test of their own.
  if (!objectEffect) return nullptr;
  GameObject& flash = engine().Instantiate(objectEffect, at);
  flash.SetActive(true);
  return flash;
}

void GRIVTankManager::_HideSpawnFlash(const Ref<GameObject>& flash) {
  if (flash) engine().Destroy(*flash);
}

int GRIVTankManager::_HighestInactiveSlot() const {
  // Stops before slot 0, so a fallen player is not taken for an enemy to refill; RevivalTanks
  // brings the player back. With four slots it looks at 3, 2 and 1.
  for (std::size_t slot = lsObjectTanks.size(); slot-- > 1;) {
    if (lsObjectTanks[slot] && !lsObjectTanks[slot]->activeSelf()) return static_cast<int>(slot);
  }
  return -1;
}

Routine GRIVTankManager::CreateTankEnemyInGame() {
  if (!enemyTankTemplate) co_return;
  const GRIVHeadQuater* panel = GRIVGetComponent::Instance(engine()).HeadQuater();
  // Counts the enemies still to be sent, unlike the panel's number, which RemoveTankMenu lowers.
  // With a total of 20 and three spawn points, 17 are left for refills after the first wave.
  int remaining = panel ? panel->NumberTankNPC() : GRIVHeadQuater::kEnemiesPerMap;
  const auto& points = BattlefieldPlacement::kSpawnPoints;
  const Vec2 block{BattlefieldPlacement::kBlock, BattlefieldPlacement::kBlock};

  // The first wave: one enemy at each spawn point in turn, 2 s apart.
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const Vec3 at = points[static_cast<std::size_t>(i)];
    const Ref<GameObject> flash = _ShowSpawnFlash(at);
    --remaining;
    co_await WaitForSeconds(kFirstSpawnSeconds);
    _HideSpawnFlash(flash);
    GameObject& tank = engine().Instantiate(enemyTankTemplate, at);
    lsObjectTanks.emplace_back(tank);
    // The player holds slot 0, so the enemy from point i sits in slot i + 1 and takes that number
    // into its name.
    SetupOneTankBot(tank, i + 1, i);
  }
  co_await WaitForSeconds(kAfterFirstWaveSeconds);

  // Refills: a fallen enemy's slot (the highest first) comes back at a random spawn point after a wait.
  while (true) {
    const int slot = _HighestInactiveSlot();
    if (slot < 0) {
      // No slot is free: wait one physics step and look again. Without this wait the loop would
      // spin forever inside a single frame.
      co_await NextFixedStep();
      if (remaining == 0) co_return;
      continue;
    }
    // Below zero means that the first wave alone used more than the total, for example a total of
    // 2 with three spawn points.
    if (remaining < 0) co_return;
    --remaining;
    const int r = Random::Range(0, static_cast<int>(points.size()));
    const Vec3 at = points[static_cast<std::size_t>(r)];
    // Held as a Ref, because the object may be destroyed during the wait below; the test after the
    // wait then ends the routine.
    const Ref<GameObject> tank = lsObjectTanks[static_cast<std::size_t>(slot)];
    tank->transform().SetPosition(at);
    const Ref<GameObject> flash = _ShowSpawnFlash(at);
    co_await WaitForSeconds(GRIVDataManager::GetLevelFlag() <= kLastEarlyMap ? kRefillSecondsEarly
                                                                             : kRefillSecondsLater);
    _HideSpawnFlash(flash);
    if (!tank) co_return;
    // Tested only after the wait, since the player can drive onto the spawn point while the flash
    // is showing.
    if (GRIVSupportTank::IsPositionHaveTankPlayer(engine(), at.xy(), block)) {
      const Vec2 shifted = GRIVSupportTank::GetPositionTankInit(engine(), r, at.xy(), block);
      tank->transform().SetPosition({shifted.x, shifted.y, 0});
    }
    // The tank is still inactive here, so it reappears with its new kind, picture and values
    // rather than those of the enemy that fell.
    SetupOneTankBot(*tank, slot, r);
    tank->SetActive(true);
    co_await NextFixedStep();
    if (remaining == 0) co_return;
  }
}

// Makes a new or reused tank the next enemy of the match: takes a kind from the queue, decides by
// the order number what it carries, then sets picture, values and brain. Each call uses up one
// queue entry and one order number.
void GRIVTankManager::SetupOneTankBot(GameObject& tank, int indexTank, int indexPos) {
  const int order = countTankStage;
  const EnemyKind kind = GetLevelTankBot(0);
  const int level = LevelOf(kind);
  countTankStage = order + 1;
  const bool gold = IsAmong(order, kGoldCarrierOrders);
  const bool item = IsAmong(order, kItemCarrierOrders);
  // Counts the enemy when it appears, not when it falls; the result summary reads these counters.
  AddScoreResult(level);

  auto* flashing = tank.GetComponent<GRIVChangeColorTank>();
  if (flashing) {
    flashing->ShowMaterial(1);
    flashing->_CheckFlag = false;
  }
  // A carrier is drawn red whatever its kind, so the green of an armour tank appears only on one
  // that carries nothing.
  if (gold || item) {
    if (spriteManager) spriteManager->ChangeImageMoveTank(tank, 0, level, INDEX_TANK::TANK_RED);
    if (flashing) {
      // One flashing per tank: a carrier coming after a carrier in the same slot takes over its flashing.
      if (flashing->_flashing) StopRoutine(flashing->_flashing);
      flashing->_flashing = StartRoutine(flashing->ChangeColor());
    }
  } else {
    if (flashing) flashing->_CheckFlag = true;
    if (spriteManager) {
      spriteManager->ChangeImageMoveTank(
          tank, 0, level, kind == EnemyKind::Armor ? INDEX_TANK::TANK_GREEN : INDEX_TANK::TANK_GREY);
    }
  }
  tank.SetName("TankBot_" + std::to_string(indexTank));
  if (auto* enemy = tank.GetComponent<GRIVEnemy>()) {
    enemy->InitTank(level, GRIVDictionaryEnemy::DicHP().at(level), GRIVDictionaryEnemy::DicSpeeds().at(level),
                    GRIVDictionaryEnemy::DicNumberBullets().at(level),
                    GRIVDictionaryEnemy::DicRateOfFire().at(level), item, gold, order, indexPos,
                    GRIVTankType::TANK_ENEMY_BOT);
  }
  // A reused tank can still have the brain of its former role; without the removal, two would
  // steer it.
  if (auto* brain = tank.GetComponent<GRIVTankAI>()) tank.RemoveComponent(*brain);
  const GameObject* player = lsObjectTanks.empty() ? nullptr : lsObjectTanks[0].get();
  const auto* clock = player ? player->GetComponent<GRIVItem>() : nullptr;
  // While the clock power-up runs, a new enemy gets no brain; the clock gives it one when it ends. While the
  // offer holds the enemies, it stands still as they do.
  if (_enemiesHeld) {
    if (auto* body = tank.GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
  } else if (!clock || clock->itemClock <= 0) {
    // The stored map index counts from 0 and the role tables expect a level from 1, hence + 1.
    SetupAIBot(tank, GRIVDataManager::GetLevelFlag() + 1, order);
  }
}

EnemyKind GRIVTankManager::GetLevelTankBot(int /*level*/) {
  if (lsTankOfStage.empty()) {
    Log::Warn() << "the enemy queue ran empty; a BASIC tank comes";
    return EnemyKind::Basic;
  }
  const EnemyKind kind = lsTankOfStage.front();
  // The front entry is used up, so enemies come in the order GetStageLevel built. The level
  // argument plays no part.
  lsTankOfStage.erase(lsTankOfStage.begin());
  return kind;
}

void GRIVTankManager::AddScoreResult(int kind) {
  // Kinds count from 1 and entries from 0: kind 4 raises entry 3. A kind outside 1 to 5, or a list
  // too short for it, is ignored.
  if (kind >= 1 && kind <= 5 && static_cast<int>(lsCreateTanks.size()) >= kind)
    ++lsCreateTanks[static_cast<std::size_t>(kind - 1)];
}

std::optional<GRIVDestroyType> GRIVTankManager::_RoleOf(int level, int key) {
  // The last map of each stage (level 35, 70, ...) falls into the next stage's table; level 420 into stage
  // 12's.
  const int s = level / kMapsPerStage - (level == kMapsPerStage * 12 ? 1 : 0);
  const auto stage = GRIVDictionaryAI::DicStageGame().find(s);
  if (stage == GRIVDictionaryAI::DicStageGame().end()) return std::nullopt;
  const auto& roles = GRIVDictionaryAI::DicClassicTank().at(stage->second);
  const auto role = roles.find(key);
  if (role == roles.end()) return std::nullopt;
  return role->second;
}

// Adds a brain without looking for an existing one, so callers remove the old one first. A stage
// or key without a role gets the normal brain.
void GRIVTankManager::SetupAIBot(GameObject& tank, int level, int key) {
  const auto role = _RoleOf(level, key);
  if (!role) {
    tank.AddComponent<GRIVEnemyAINormal>();
    return;
  }
  switch (*role) {
    case GRIVDestroyType::AICleanUp:
      tank.AddComponent<GRIVEnemyAICleanup>();
      break;
    case GRIVDestroyType::AIDestroyHeadQuater:
      tank.AddComponent<GRIVEnemyAIDestroyHeadQuater>();
      break;
    case GRIVDestroyType::AIDestroyUserTank:
      tank.AddComponent<GRIVEnemyAIDestroyUserTank>();
      break;
  }
}

void GRIVTankManager::RemoveTankMenu() {
  auto& directory = GRIVGetComponent::Instance(engine());
  GRIVHeadQuater* panel = directory.HeadQuater();
  if (!panel) return;
  panel->SetNumberTankNPC(panel->NumberTankNPC() - 1);
  panel->ChangeTextTankNPC();
  // The result routine starts only when the count has dropped below 1.
  if (panel->NumberTankNPC() >= 1) return;
  GRIVGamePlayManager* match = directory.GamePlayManager();
  // The waiting routine is moved out of the match object to be started here, and valid() skips
  // this when none is waiting.
  if (match && match->_CheckShowResult.valid())
    match->_CheckShowResultRun = StartRoutine(std::move(match->_CheckShowResult));
}

// Takes the brains from the enemies but, unlike FreezeEnemies, leaves their bodies as they are.
void GRIVTankManager::GameOver() {
  for (std::size_t slot = 1; slot < lsObjectTanks.size(); ++slot) {
    GameObject* tank = lsObjectTanks[slot].get();
    if (!tank) continue;
    if (auto* brain = tank->GetComponent<GRIVTankAI>()) tank->RemoveComponent(*brain);
  }
}

Routine GRIVTankManager::ChangeColorArmorTank(GameObject& tank, int direction) {
  // References to the tank and the sprites are kept for the time after the wait, when either may
  // be gone; the plain parameter is not used past that point.
  const Ref<GameObject> armour = tank;
  const Ref<GRIVSpriteManager> sprites = spriteManager;
  if (!sprites) co_return;
  sprites->ChangeImageMoveTank(tank, direction, 4, INDEX_TANK::TANK_GREY);
  co_await WaitForSeconds(kArmourFlickerSeconds);
  if (!armour || !sprites) co_return;
  // Back to its own colour: green, or red for an armour tank that carries gold.
  const auto* enemy = armour->GetComponent<GRIVEnemy>();
  const bool red = enemy && enemy->IsGold();
  sprites->ChangeImageMoveTank(*armour, direction, 4, red ? INDEX_TANK::TANK_RED : INDEX_TANK::TANK_GREEN);
  co_await WaitForSeconds(kArmourFlickerSeconds);
}

// --- the player's tank destroyed and brought back

void GRIVTankManager::ResetItemPlayer(GameObject& tank) {
  // The spare tanks in itemTank are left out of the reset on purpose of the revival, which lowers
  // them itself. One shield is granted, and RevivalTanks puts it to use at its end.
  if (auto* item = tank.GetComponent<GRIVItem>()) {
    item->itemBomb = 0;
    item->itemClock = 0;
    item->itemGun = false;
    item->itemShovel = 0;
    item->itemStar = 0;
    item->itemShield = 1;
    item->itemShip = false;
  }
  if (const auto* player = tank.GetComponent<GRIVPlayer>()) InitPlayerFromTables(tank, player->Level());
}

// Brings the fallen player back at the start point at level 1. Counters and items are reset first;
// after the flash the spare tank is taken off, and place, values and controls are restored before
// the shield is applied. The joystick is locked in between, so no touch moves the hidden tank.
Routine GRIVTankManager::RevivalTanks(GameObject& tank) {
  const Ref<GameObject> player = tank;
  if (GRIVGamePlayManager* match = GRIVGetComponent::Instance(engine()).GamePlayManager()) {
    match->ChangeJoystickTouchPlayer(false);
  }
  // This count lowers the stars of the map: StarRule gives three only with no revival and two only
  // with one.
  GRIVDataManager::setReviavalTank(GRIVDataManager::getReviavalTank() + 1);
  GRIVDataManager::SetLevelTankPlayer(1);
  ResetItemPlayer(tank);
  const Vec3 start = BattlefieldPlacement::kPlayerStart;
  tank.transform().SetPosition(start);
  const Ref<GameObject> flash = _ShowSpawnFlash(start);
  co_await WaitForSeconds(kRevivalSeconds);
  // The tank may be destroyed during the wait; the flash must still be removed then.
  if (!player) {
    _HideSpawnFlash(flash);
    co_return;
  }
  auto* item = player->GetComponent<GRIVItem>();
  // Both copies of the spare tank count go down together, so that the item and the profile stay
  // equal.
  if (item) --item->itemTank;
  GRIVDataManager::SetLifePlayer(GRIVDataManager::LifePlayer() - 1);
  ChangeLifeTank(std::to_string(GRIVDataManager::LifePlayer()));
  const int level = GRIVDataManager::GetLevelTankPlayer();
  if (spriteManager) spriteManager->ChangeImageMoveTank(*player, 0, level, INDEX_TANK::TANK_PLAYER);
  if (tankController) tankController->_MoveDirectionTank(0);
  const Vec2 block{BattlefieldPlacement::kBlock, BattlefieldPlacement::kBlock};
  // Enemies may have reached the start point during the wait, so the place is tested now and
  // shifted if it is taken.
  if (GRIVSupportTank::IsPositionHaveTankBot(engine(), start.xy(), block)) {
    const Vec2 shifted = GRIVSupportTank::GetPositionTankInit(engine(), start.xy(), block);
    player->transform().SetPosition({shifted.x, shifted.y, 0});
  }
  // ResetItemPlayer has filled in the values for the level the tank had when it fell; this call
  // replaces them with those of the profile's level, set to 1 above.
  InitPlayerFromTables(*player, level);
  player->SetActive(true);
  if (GameObject* fire = engine().Find(GRIVPlayer::kFireButtonName)) {
    if (auto* graphic = fire->GetComponent<Graphic>()) graphic->raycastTarget = true;
  }
  auto& directory = GRIVGetComponent::Instance(engine());
  if (GRIVGamePlayManager* match = directory.GamePlayManager()) match->ChangeJoystickTouchPlayer(true);
  if (tankController) tankController->StopMoveTank();
  // A movement routine from before the fall would otherwise go on driving the revived tank.
  if (_corMoveTank) StopRoutine(_corMoveTank);
  _HideSpawnFlash(flash);
  if (GRIVUsedItem* buttons = GRIVUsedItem::OnItemManager(engine())) buttons->UpdateButtonShopStar();
  if (GRIVItemManager* items = directory.ItemManager()) items->UseItemShield(*player);
}

void GRIVTankManager::FreezeEnemies() {
  for (std::size_t slot = 1; slot < lsObjectTanks.size(); ++slot) {
    GameObject* enemy = lsObjectTanks[slot].get();
    if (!enemy) continue;
    if (auto* body = enemy->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
    if (auto* brain = enemy->GetComponent<GRIVTankAI>()) enemy->RemoveComponent(*brain);
  }
}

void GRIVTankManager::ReleaseEnemies() {
  // While the enemies are held, a release from elsewhere, such as the end of the clock, does
  // nothing.
  if (_enemiesHeld) return;
  for (std::size_t slot = 1; slot < lsObjectTanks.size(); ++slot) {
    GameObject* enemy = lsObjectTanks[slot].get();
    if (!enemy) continue;
    // Removed before SetupAIBot adds one, so an enemy that was never frozen does not end up with
    // two brains.
    if (auto* brain = enemy->GetComponent<GRIVTankAI>()) enemy->RemoveComponent(*brain);
    const auto* base = enemy->GetComponent<GRIVTankBase>();
    SetupAIBot(*enemy, GRIVDataManager::GetLevelFlag() + 1, base ? base->IndexPosition() : 0);
  }
}

void GRIVTankManager::HoldEnemies(bool held) {
  // Set before the calls below: ReleaseEnemies returns at once while the flag is up, so clearing
  // it later would leave the enemies without brains.
  _enemiesHeld = held;
  if (held) {
    FreezeEnemies();
  } else {
    ReleaseEnemies();
  }
}

void GRIVTankManager::SetupTankHelp(GameObject& tank) {
  tank.SetName("TankHelp");
  if (auto* helper = tank.GetComponent<GRIVHelp>()) {
    // The helper takes the values of player level 1, whatever level the player has reached.
    helper->Init(1, GRIVDictionaryPlayer::DicHP().at(1), GRIVDictionaryPlayer::DicSpeeds().at(1),
                 GRIVDictionaryPlayer::DicRateOfFire().at(1), GRIVDictionaryPlayer::DicNumberBullets().at(1),
                 GRIVTankType::TANK_HELP);
  }
}

}  // namespace orv
