#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationClip.h"

namespace orv {

class GRIVEnemy;
class GRIVPlayer;
class GRIVTankManager;
class SpriteAnimation;
class SpriteRenderer;
class TankMovement;

// On a tank's picture (a child of the tank): picks the tank's picture each frame and runs its track animation
// while the tank moves.
class GRIVAnimControll : public Component {
 public:
  // A picture with its track animation.
  struct Look {
    Sprite picture;
    SpriteAnimationClip track;
  };

  // Set when the scene is built.
  Ref<SpriteRenderer> _spriterTankBos;
  Ref<SpriteAnimation> _anim;
  Look _BosGreen, _BosGreenRed, _BosSpeedrun, _BosSpeedrunRed, _BosDefault, _BosDefaultRed, _BosLv3,
      _BosLv3Red;
  Look _PlayerLv1, _PlayerLv2, _PlayerLv3, _PlayerLv4;
  Look _TankHelp;
  bool _isPlayer = false;
  bool _isBos = false;
  bool _isHelp = false;

  // Shows a look chosen elsewhere (the picture manager), for the tanks whose picture this does not pick.
  void SetTrack(const SpriteAnimationClip& track);
  // The animator's "move".
  bool Moving() const { return _move; }

 protected:
  void OnEnable() override { Update(); }
  void Update() override;

 private:
  bool _SetUp();
  const Look* _Choose() const;
  void _Show(const Look& look);
  void _SetMove(bool move);
  bool _IsMoving();

  bool _canUpdate = false;
  Ref<GRIVTankManager> _tankManager;
  Ref<GRIVPlayer> _player;
  Ref<GRIVEnemy> _enemy;
  Ref<TankMovement> _brain;  // the last brain found on the tank
  const Look* _shown = nullptr;
  SpriteAnimationClip _track;
  bool _move = false;
};

}  // namespace orv
