#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/LayerMask.h"

namespace orv {

class Engine;
class GameObject;

// Is a spawn point taken, and where does a tank that cannot take it go instead?
class GRIVSupportTank {
 public:
  // The tanks it looks for, by object name.
  static constexpr std::array<std::string_view, 5> dicEnemy{"TankPlayer", "TankBot_1", "TankBot_2",
                                                            "TankBot_3", "TankBot_4"};
  // Spawn point index -> the way an enemy is shifted (towards the middle; the centre points have none).
  static const std::map<int, Vec2>& _DicTankInit();

  // Does the box at `position` overlap the player's tank / any tank (the player's included)?
  static bool IsPositionHaveTankPlayer(Engine& engine, Vec2 position, Vec2 size);
  static bool IsPositionHaveTankBot(Engine& engine, Vec2 position, Vec2 size);
  // Does any collider of `mask` overlap the box at `position`?
  static bool IsMearial(Engine& engine, Vec2 position, Vec2 size, LayerMask mask);
  // Where an enemy goes whose spawn point `index` at `position` holds the player's tank: a block towards the
  // middle (left, then right, for the centre points), else a block down; the spawn point when none is free.
  static Vec2 GetPositionTankInit(Engine& engine, int index, Vec2 position, Vec2 size);
  // Where the revived player goes when an enemy stands on its start: a block right, left or up, else the
  // start.
  static Vec2 GetPositionTankInit(Engine& engine, Vec2 position, Vec2 size);
  // The tanks overlapping boxes at the positions, each with the index of the first position it overlaps, in
  // the order found.
  static std::vector<std::pair<Ref<GameObject>, int>> GetTransformEnemyAround(
      Engine& engine, const std::vector<Vec2>& positions, Vec2 box);

  // The box a candidate place must leave free.
  static constexpr Vec2 kFreeBox{0.5f, 0.5f};

 private:
  static bool _IsTank(const GameObject& object);
  static Vec2 _FirstFree(Engine& engine, Vec2 fallback, std::initializer_list<Vec2> candidates,
                         LayerMask mask);
};

}  // namespace orv
