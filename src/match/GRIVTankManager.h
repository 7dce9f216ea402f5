#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ai/GRIVDestroyType.h"
#include "ai/GRIVEnumDirection.h"
#include "ai/GRIVLineCastType.h"
#include "combat/EnemyKind.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "profile/GRIVConfig.h"

namespace orv {

class GRIVSpriteManager;
class GRIVTankController;

// Owns the tanks of a match. At scene start it builds the queue of the twenty enemies the map sends, creates
// the player's tank and starts the spawner, which brings the first four enemies in one after another and then
// refills the four enemy slots as enemies fall, until all twenty have come. It sets every enemy up (stats,
// carrier flags, picture, flashing, brain and role), counts them by kind and counts kills down to the win.
// Around the player's tank it drives it through StartMoveTank / StopMoveTank (the joystick), keeps it static
// while not driven so that enemies cannot push it, re-initialises it after a level change and brings it back
// after it is destroyed while spare tanks remain.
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
  std::vector<EnemyKind> lsTankOfStage;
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
  // The queue of enemy kinds from the composition the profile gives the campaign map index.
  void GetStageLevel(const std::vector<std::vector<GRIVConfig::INFO_TANK>>& stageLevel, int levelIndex);
  void SetupEnemy(int level);
  void InitLsCreateTanks(std::vector<int>& list);
  // The spawner.
  Routine CreateTankEnemyInGame();
  // Sets up the enemy in slot `indexTank` (1 to 4) that comes out at spawn point `indexPos`.
  void SetupOneTankBot(GameObject& tank, int indexTank, int indexPos);
  // The next kind of the queue (the argument is not used).
  EnemyKind GetLevelTankBot(int level);
  void AddScoreResult(int kind);
  // Gives the enemy its brain: the role that the stage table of map `level` (1-based) gives order number
  // `key`.
  void SetupAIBot(GameObject& tank, int level, int key);
  // One enemy destroyed: the counter falls, and at 0 the match controller's win routine starts.
  void RemoveTankMenu();
  // The match is lost: the enemies lose their brains, so they stand still and stop firing.
  void GameOver();
  // The grey-green flicker of an armour tank struck by a player's bullet (direction in the player's numbers).
  Routine ChangeColorArmorTank(GameObject& tank, int direction);

  // --- the player's tank destroyed with spare tanks left: it comes back at its start; the item manager runs
  // it
  Routine RevivalTanks(GameObject& tank);
  void ResetItemPlayer(GameObject& tank);
  // Enemies stand still (the clock power-up, the one-more-chance offer): every enemy slot's body turns static
  // and its brain goes.
  void FreezeEnemies();
  // Every enemy slot gets a new brain, as at its spawn; not while the enemies are held for the offer.
  void ReleaseEnemies();
  // The one-more-chance offer holds the enemies frozen, those that come meanwhile too, until it lets go
  // (released then) or the match ends (held for good).
  void HoldEnemies(bool held);
  bool enemiesHeld() const { return _enemiesHeld; }
  // Helper tank set-up, once its tank exists.
  void SetupTankHelp(GameObject& tank);

  static constexpr float kFirstSpawnSeconds = 2;
  static constexpr float kAfterFirstWaveSeconds = 0.2f;
  // The refill wait: longer on the first maps.
  static constexpr float kRefillSecondsEarly = 3;
  static constexpr float kRefillSecondsLater = 1;
  static constexpr int kLastEarlyMap = 34;
  static constexpr int kMapsPerStage = 35;
  // From these campaign map indices on, one entry of the queue becomes ARMOR, and one more POWER.
  static constexpr int kFirstArmourMap = 105;
  static constexpr int kFirstPowerMap = 140;
  static constexpr float kArmourFlickerSeconds = 0.1f;
  static constexpr float kRevivalSeconds = 2;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void _CreateTankPlayer(const Template& recipe);
  void _SetupTankPlayer(GameObject& tank);
  void CheckMovingPlayer();
  void _SnapToLane(GameObject& tank, GRIVEnumDirection axis);
  // Makes one entry of the queue `kind`: the last BASIC, else the weakest kind nearest the end or entry 0.
  void _Promote(EnemyKind kind);
  // The role the stage tables give order number `key` on map `level` (1-based); none: the plain role.
  static std::optional<GRIVDestroyType> _RoleOf(int level, int key);
  // Enemy slot (1 to 4) of the highest index whose tank is inactive; -1 if none.
  int _HighestInactiveSlot() const;
  Ref<GameObject> _ShowSpawnFlash(Vec3 at);
  void _HideSpawnFlash(const Ref<GameObject>& flash);

  RoutineHandle _corMoveTank;
  bool _isSkinTank = false;
  std::map<std::string, EnemyKind> _DicCategoryEnemy{{"BASIC_TANK", EnemyKind::Basic},
                                                     {"FAST_TANK", EnemyKind::Fast},
                                                     {"POWER_TANK", EnemyKind::Power},
                                                     {"ARMOR_TANK", EnemyKind::Armor}};
  bool _enemiesHeld = false;
};

}  // namespace orv
