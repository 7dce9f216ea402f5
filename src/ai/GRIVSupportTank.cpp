/*
 * Answers spawn questions with box overlap queries against the physics world. The tank checks
 * compare object names with dicEnemy, while the placement checks go by layer mask. Both
 * GetPositionTankInit overloads build a mask and an ordered list of candidates, then let
 * _FirstFree choose. Nothing is moved or reserved here: callers get positions or references back.
 */
#include "ai/GRIVSupportTank.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace orv {

const std::map<int, Vec2>& GRIVSupportTank::_DicTankInit() {
  static const std::map<int, Vec2> table{{0, {1, 0}}, {1, {0, 0}}, {2, {0, 0}}, {3, {-1, 0}}};
  return table;
}

bool GRIVSupportTank::_IsTank(const GameObject& object) {
  return std::find(dicEnemy.begin(), dicEnemy.end(), object.name()) != dicEnemy.end();
}

bool GRIVSupportTank::IsPositionHaveTankPlayer(Engine& engine, Vec2 position, Vec2 size) {
  const auto found = PhysicsWorld::Of(engine).OverlapBoxAll(position, size, 0);
  // The player's name has to stay first in dicEnemy, since this test goes by index.
  return std::any_of(found.begin(), found.end(),
                     [](const Collider2D* c) { return c->gameObject().name() == dicEnemy[0]; });
}

bool GRIVSupportTank::IsPositionHaveTankBot(Engine& engine, Vec2 position, Vec2 size) {
  const auto found = PhysicsWorld::Of(engine).OverlapBoxAll(position, size, 0);
  return std::any_of(found.begin(), found.end(),
                     [](const Collider2D* c) { return _IsTank(c->gameObject()); });
}

bool GRIVSupportTank::IsMearial(Engine& engine, Vec2 position, Vec2 size, LayerMask mask) {
  return PhysicsWorld::Of(engine).OverlapBox(position, size, 0, mask) != nullptr;
}

Vec2 GRIVSupportTank::_FirstFree(Engine& engine, Vec2 fallback, std::initializer_list<Vec2> candidates,
                                 LayerMask mask) {
  // List order is preference order: the search ends at the first candidate whose kFreeBox touches
  // nothing in the mask.
  for (const Vec2 candidate : candidates) {
    if (!IsMearial(engine, candidate, kFreeBox, mask)) return candidate;
  }
  return fallback;
}

Vec2 GRIVSupportTank::GetPositionTankInit(Engine& engine, int index, Vec2 position, Vec2 size) {
  const auto it = _DicTankInit().find(index);
  // An index outside the table leaves the spawn point as it is, without a physics query.
  if (it == _DicTankInit().end()) return position;
  const LayerMask mask = PhysicsWorld::Of(engine).layers().GetMask({"TankPlayer", "Steel", "Brick", "River"});
  const Vec2 way = it->second;
  const Vec2 down = position + Vec2{0, -size.y};
  if (way == Vec2{0, 0}) {
    // For a centre point at (0, 6) and size (1, 1) the candidates are (-1, 6), (1, 6) and (0, 5),
    // in that order.
    return _FirstFree(engine, position, {position + Vec2{-size.x, 0}, position + Vec2{size.x, 0}, down},
                      mask);
  }
  return _FirstFree(engine, position, {position + Vec2{way.x * size.x, way.y * size.y}, down}, mask);
}

Vec2 GRIVSupportTank::GetPositionTankInit(Engine& engine, Vec2 position, Vec2 size) {
  // The player's own layer is left out and the enemies' layer put in, the reverse of the enemy
  // overload.
  const LayerMask mask = PhysicsWorld::Of(engine).layers().GetMask({"TankBot", "Steel", "Brick", "River"});
  return _FirstFree(engine, position,
                    {position + Vec2{size.x, 0}, position + Vec2{-size.x, 0}, position + Vec2{0, size.y}},
                    mask);
}

std::vector<std::pair<Ref<GameObject>, int>> GRIVSupportTank::GetTransformEnemyAround(
    Engine& engine, const std::vector<Vec2>& positions, Vec2 box) {
  std::vector<std::pair<Ref<GameObject>, int>> around;
  PhysicsWorld& physics = PhysicsWorld::Of(engine);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    for (Collider2D* collider : physics.OverlapBoxAll(positions[i], box, 0)) {
      GameObject& tank = collider->gameObject();
      if (!_IsTank(tank)) continue;
      // A tank can overlap several boxes, or come up through more than one collider. Comparing
      // object addresses keeps one entry for it, with the lowest position index.
      const bool known =
          std::any_of(around.begin(), around.end(), [&](const auto& e) { return e.first == &tank; });
      if (!known) around.emplace_back(tank, static_cast<int>(i));
    }
  }
  return around;
}

}  // namespace orv
