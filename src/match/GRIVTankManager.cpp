#include "match/GRIVTankManager.h"

#include "ai/GRIVEnumDirection.h"
#include "ai/GRIVIntersectionOfLines.h"
#include "ai/GRIVSumPointTileMap.h"
#include "battlefield/BattlefieldPlacement.h"
#include "battlefield/GRIVMapManager.h"
#include "combat/GRIVDictionaryPlayer.h"
#include "combat/GRIVHeadQuater.h"
#include "combat/GRIVHelp.h"
#include "combat/GRIVPlayer.h"
#include "combat/GRIVSpriteManager.h"
#include "combat/GRIVTankController.h"
#include "combat/GRIVTriggerTank.h"
#include "combat/TankPictureEnums.h"
#include "match/GRIVGamePlayManager.h"
#include "match/GRIVItem.h"
#include "match/GRIVItemManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/Tilemap.h"
#include "profile/GRIVDataManager.h"
#include "profile/GRIVGetComponent.h"

namespace orv {

namespace {
constexpr const char* kTankPlayerName = "TankPlayer";
}

void GRIVTankManager::Start() {
  GetStageLevel(GRIVDataManager::GetLevelFlag());
  SetupEnemy(GRIVDataManager::GetLevelFlag());
  _isSkinTank = GRIVDataManager::IndexSkinTankPlayer() != 0;
  InitLsCreateTanks(lsCreateTanks);
  _CreateTankPlayer(playerTankTemplate);
  StartRoutine(CreateTankEnemyInGame());
  ChangeLifeTank(std::to_string(GRIVDataManager::LifePlayer()));
  if (GRIVDataManager::GetIsTankHelper()) {
    if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager()) items->UsedItemTankHelper();
  }
}

void GRIVTankManager::FixedUpdate() { CheckMovingPlayer(); }

// --- the player's tank

void GRIVTankManager::InitPlayerFromTables(GameObject& tank, int level) const {
  auto* player = tank.GetComponent<GRIVPlayer>();
  if (!player) return;
  const auto& rates = _isSkinTank ? GRIVDictionaryPlayer::DicRateOfFireLaser() : GRIVDictionaryPlayer::DicRateOfFire();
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
  if (spriteManager) spriteManager->ChangeImageMoveTank(tank, GetIndexDirectionTank(0), level, INDEX_TANK::TANK_PLAYER);
  tank.transform().SetPosition(BattlefieldPlacement::kPlayerStart);
  tank.SetName(kTankPlayerName);
  item.itemTank = GRIVDataManager::LifePlayer();
  if (GRIVDataManager::GetItemSwimming()) {
    item.itemShip = true;
    if (GRIVItemManager* items = GRIVGetComponent::Instance(engine()).ItemManager()) items->UseItemShip(tank);
  }
  lsObjectTanks.insert(lsObjectTanks.begin(), Ref<GameObject>(tank));
}

void GRIVTankManager::StartMoveTank(int direction) {
  GameObject* tank = lsObjectTanks.empty() ? nullptr : lsObjectTanks[0].get();
  if (!tank) return;
  isMovingPlayer = isMoving = true;
  if (auto* body = tank->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
  if (tankController) tankController->_MoveDirectionTank(direction);
  if (direction != static_cast<int>(lineType)) {
    lineType = static_cast<GRIVLineCastType>(direction);
    _SnapToLane(*tank, direction);
  }
  if (direction < 0 || direction > 3 || !tankController) return;
  tankController->StartMoveTank(direction);
  if (const auto* player = tank->GetComponent<GRIVPlayer>(); player && spriteManager) {
    spriteManager->ChangeImageMoveTank(*tank, direction, player->Level(), INDEX_TANK::TANK_PLAYER);
  }
  if (_corMoveTank) StopRoutine(_corMoveTank);
  switch (direction) {
    case 0:
      _corMoveTank = StartRoutine(tankController->MoveTankTop(*tank, direction, direction));
      break;
    case 1:
      _corMoveTank = StartRoutine(tankController->MoveTankDown(*tank, direction, direction));
      break;
    case 2:
      _corMoveTank = StartRoutine(tankController->MoveTankRight(*tank, direction, direction));
      break;
    default:
      _corMoveTank = StartRoutine(tankController->MoveTankLeft(*tank, direction, direction));
      break;
  }
}

void GRIVTankManager::_SnapToLane(GameObject& tank, int direction) {
  const auto* map = GRIVGetComponent::Instance(engine()).MapManager();
  const Tilemap* grid = map ? map->LaneGrid() : nullptr;
  if (!grid) return;
  const auto axis = direction == 2 || direction == 3 ? GRIVEnumDirection::LEFT_RIGHT : GRIVEnumDirection::UP_BOTTOM;
  const auto points = GRIVSumPointTileMap::CalcultorPoint(*grid, tank.transform().position().xy(), axis);
  const Vec2 onLane = GRIVIntersectionOfLines::IntersectionOfTwoLines(points[0], points[1], points[2], points[3]);
  tank.transform().SetPosition({onLane.x, onLane.y, 0});
}

void GRIVTankManager::StopMoveTank() {
  isMovingPlayer = isMoving = false;
  if (tankController) tankController->StopMoveTank();
}

void GRIVTankManager::CheckMovingPlayer() {
  if (isMovingPlayer || lsObjectTanks.empty() || !lsObjectTanks[0]) return;
  // A tank at rest is static, so that enemies cannot push it.
  if (auto* body = lsObjectTanks[0]->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Static);
}

bool GRIVTankManager::GetTankMoveSnow() const {
  const GameObject* tank = lsObjectTanks.empty() ? nullptr : lsObjectTanks[0].get();
  if (!tank) return false;
  Vec2 size{BattlefieldPlacement::kBlock, BattlefieldPlacement::kBlock};
  if (const auto* picture = tank->GetComponentInChildren<SpriteRenderer>(true); picture && picture->sprite()) {
    size = picture->sprite().worldSize();
  }
  const Vec3 scale = tank->transform().lossyScale();
  for (Collider2D* found : PhysicsWorld::Of(engine()).OverlapBoxAll(tank->transform().position().xy(),
                                                                     {size.x * scale.x, size.y * scale.y}, 0)) {
    if (found->gameObject().CompareTag("Snow")) return true;
  }
  return false;
}

int GRIVTankManager::GetIndexDirectionTank(int angle) {
  const auto& table = GRIVDictionaryPlayer::DicDirection();
  const auto it = table.find(angle);
  return it == table.end() ? 0 : it->second;
}

void GRIVTankManager::SetupWhenTankLv4DownLv3(GameObject& tank) {
  InitPlayerFromTables(tank, GRIVDataManager::GetLevelTankPlayer());
}

void GRIVTankManager::SwitchItemShip() { GRIVDataManager::SetItemSwimming(!GRIVDataManager::GetItemSwimming()); }

void GRIVTankManager::ChangeLifeTank(std::string text) {
  if (GRIVHeadQuater* panel = GRIVGetComponent::Instance(engine()).HeadQuater()) panel->SetLifeTank(std::move(text));
}

// --- enemies

void GRIVTankManager::SetupEnemy(int /*level*/) {
  GRIVHeadQuater* panel = GRIVGetComponent::Instance(engine()).HeadQuater();
  if (!panel) return;
  panel->SetNumberTankNPC(GRIVHeadQuater::kEnemiesPerMap);
  panel->ChangeTextTankNPC();
}

void GRIVTankManager::InitLsCreateTanks(std::vector<int>& list) { list.insert(list.end(), 5, 0); }

void GRIVTankManager::RemoveTankMenu() {
  auto& directory = GRIVGetComponent::Instance(engine());
  GRIVHeadQuater* panel = directory.HeadQuater();
  if (!panel) return;
  panel->SetNumberTankNPC(panel->NumberTankNPC() - 1);
  panel->ChangeTextTankNPC();
  if (panel->NumberTankNPC() >= 1) return;
  GRIVGamePlayManager* match = directory.GamePlayManager();
  if (match && match->_CheckShowResult.valid()) match->_CheckShowResultRun = StartRoutine(std::move(match->_CheckShowResult));
}

void GRIVTankManager::SetupTankHelp(GameObject& tank) {
  tank.SetName("TankHelp");
  if (auto* helper = tank.GetComponent<GRIVHelp>()) {
    helper->Init(1, GRIVDictionaryPlayer::DicHP().at(1), GRIVDictionaryPlayer::DicSpeeds().at(1),
                 GRIVDictionaryPlayer::DicRateOfFire().at(1), GRIVDictionaryPlayer::DicNumberBullets().at(1),
                 GRIVTankType::TANK_HELP);
  }
}

void GRIVTankManager::GetStageLevel(int levelIndex) {
  Log::Debug() << "GRIVTankManager.GetStageLevel(" << levelIndex << "): the enemy queue comes with the enemy waves";
}

Routine GRIVTankManager::CreateTankEnemyInGame() {
  Log::Debug() << "GRIVTankManager.CreateTankEnemyInGame: the spawner comes with the enemy waves";
  co_return;
}

void GRIVTankManager::GameOver() {
  Log::Debug() << "GRIVTankManager.GameOver: enemies have no brains to remove yet";
}

}  // namespace orv
