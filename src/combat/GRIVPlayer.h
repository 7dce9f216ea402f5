#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/GRIVTankBase.h"

namespace orv {

// The player's tank. Firing goes through its fire action (the bullet manager subscribes to it); an enemy
// bullet that reaches it ends up in Destroy, which lets a shield, the boat or level 4 absorb the hit before a
// spare tank is spent or the match is lost.
class GRIVPlayer : public GRIVTankBase {
 public:
  using ActionId = std::uint64_t;

  // The short set-up: level, hit points, speed, bullets in flight, rate of fire and kind.
  void Init(int level, int hp, float speed, int bullets, float rateOfFire, GRIVTankType type);

  ActionId AddActionFire(std::function<void()> handler);
  void RemoveActionFire(ActionId id);
  bool IsActionFire() const { return !actionFire.empty(); }

  // Invokes the fire action, if anything is attached.
  void FireBullet() override;
  // An enemy bullet reached the tank.
  void Destroy() override;
  // Puts the tank and its boat picture, the part "Boat", on the swimming layer and shows the boat, or takes
  // them back.
  void CarryBoat(bool carried);

  // The tank's physics layer without the boat.
  static constexpr int kLayerTankPlayer = 15;
  static constexpr const char* kFireButtonName = "btnFire";

 protected:
  void Awake() override;

 private:
  // Spends a spare tank or ends the match, after the explosion.
  void _Explode();

  std::vector<std::pair<ActionId, std::function<void()>>> actionFire;
  ActionId _nextAction = 1;
  Ref<GameObject> _boat;
};

}  // namespace orv
