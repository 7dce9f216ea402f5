#pragma once

#include <map>
#include <string>
#include <vector>

#include "ai/GRIVLineCastType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace orv {

class GRIVSpriteManager;
class GRIVTankController;

// Owns the tanks of a match. This part holds the player's tank: it is made at scene start, driven through
// StartMoveTank / StopMoveTank (the joystick), kept static while not driven so that enemies cannot push it,
// and re-initialised after a level change; and the count of enemies left, which RemoveTankMenu lowers.
//
// The enemy queue, the spawner, the enemy set-up with its brains, the revival of the player's tank and the
// helper tank come with the enemy waves; the operations that call them are marked below.
class GRIVTankManager : public Component {
 public:
  // Set when the scene is built.
  Template playerTankTemplate;
  Template enemyTankTemplate;
  Template objectEffect;  // the spawn flash
  Ref<GRIVTankController> tankController;
  Ref<GRIVSpriteManager> spriteManager;

  // Index 0: the player's tank; 1 to 4: the enemy slots.
  std::vector<Ref<GameObject>> lsObjectTanks;
  std::vector<int> lsTankOfStage;
  int countTankStage = 0;
  std::vector<int> lsCreateTanks;
  bool isMovingPlayer = false;
  bool isMoving = false;
  GRIVLineCastType lineType = GRIVLineCastType::LINE_NONE;

  // --- the player's tank
  void StartMoveTank(int direction);
  void StopMoveTank();
  bool GetTankMoveSnow() const;
  // Direction index of a facing angle in whole degrees; 0 for an angle that is not a quarter turn.
  static int GetIndexDirectionTank(int angle);
  void SetupWhenTankLv4DownLv3(GameObject& tank);
  void SwitchItemShip();
  void ChangeLifeTank(std::string text);
  // Sets the player's tank up from the stat tables at a level, with the tank type of the chosen skin.
  void InitPlayerFromTables(GameObject& tank, int level) const;

  // --- enemies
  void SetupEnemy(int level);
  void InitLsCreateTanks(std::vector<int>& list);
  // One enemy destroyed: the counter falls, and at 0 the match controller's win routine starts.
  void RemoveTankMenu();
  // Helper tank set-up, once its tank exists.
  void SetupTankHelp(GameObject& tank);

  // --- with the enemy waves (not built yet: they log and return)
  void GetStageLevel(int levelIndex);
  Routine CreateTankEnemyInGame();
  void GameOver();


 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void _CreateTankPlayer(const Template& recipe);
  void _SetupTankPlayer(GameObject& tank);
  void CheckMovingPlayer();
  void _SnapToLane(GameObject& tank, int direction);

  RoutineHandle _corMoveTank;
  bool _isSkinTank = false;
  std::map<std::string, int> _DicCategoryEnemy{
      {"BASIC_TANK", 1}, {"FAST_TANK", 2}, {"POWER_TANK", 3}, {"ARMOR_TANK", 4}};
};

}  // namespace orv
