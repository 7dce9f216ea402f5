#pragma once

#include <map>

#include "platform/core/Component.h"

namespace orv {

// The helper tank's sensor (a trigger area child of the helper tank): the helper stops and fires at the first
// enemy tank or enemy bullet that comes into it and moves on at the next thing that does; besides, it fires
// on its own at a steady random rate, unless the headquarters lies ahead.
class GRIVAIScanMaterial : public Component {
 public:
  GRIVAIScanMaterial();

  // While true the helper holds still.
  bool IsBot() const { return _isBot; }
  // The timed shot; repeated by name ("AutoFireBullet").
  void AutoFireBullet();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collision2D& collision) override;

  static constexpr const char* kAutoFireBullet = "AutoFireBullet";
  static constexpr float kFirstShotSeconds = 3;
  static constexpr float kShortestPeriod = 1.5f;
  static constexpr float kLongestPeriod = 3;
  // How far ahead the headquarters keeps the helper from firing.
  static constexpr float kEagleSight = 5;

 protected:
  void Start() override;

 private:
  void _Sense(const GameObject& other);
  GameObject* _Helper() const { return gameObject().parent(); }

  bool _isBot = false;
  std::map<int, Vec2> _dir{{0, {0, 1}}, {180, {0, -1}}, {270, {1, 0}}, {90, {-1, 0}}};
};

}  // namespace orv
