/*
 * Each frame this reads whether the parent tank moves, chooses a look from its kind, cargo or
 * level, and passes picture and track to the renderer and the animation. Nothing happens until
 * setup has found the parent's components, which is retried on every update. While the tank moves
 * the animation owns the sprite; while it stands still the picture is set directly.
 */
#include "combat/GRIVAnimControll.h"

#include "ai/GRIVAIMoveHelp.h"
#include "combat/GRIVEnemy.h"
#include "combat/GRIVPlayer.h"
#include "combat/TankPictureEnums.h"
#include "match/GRIVGetComponent.h"
#include "match/GRIVTankManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/GRIVDataManager.h"

namespace orv {

// The role flags are tested in the order enemy, player, helper, and the first one set decides what
// must be found. With no flag set this stays false and Update does nothing.
bool GRIVAnimControll::_SetUp() {
  GameObject* tank = gameObject().parent();
  if (_isBos) {
    _enemy = tank ? tank->GetComponent<GRIVEnemy>() : nullptr;
    return static_cast<bool>(_enemy);
  }
  if (_isPlayer) {
    _tankManager = GRIVGetComponent::Instance(engine()).TankManager();
    _player = tank ? tank->GetComponent<GRIVPlayer>() : nullptr;
    return _tankManager && _player;
  }
  return _isHelp && tank && tank->GetComponent<GRIVAIMoveHelp>();
}

// Returns nullptr for a player with the laser skin, whose track comes in through SetTrack instead.
// The pointer refers to a member of this component, so comparing addresses is enough to tell looks
// apart.
const GRIVAnimControll::Look* GRIVAnimControll::_Choose() const {
  if (_isBos && _enemy) {
    const bool red = _enemy->IsItem() || _enemy->IsGold();
    switch (_enemy->Kind()) {
      case EnemyKind::Fast:
        return red ? &_BosSpeedrunRed : &_BosSpeedrun;
      case EnemyKind::Power:
        return red ? &_BosLv3Red : &_BosLv3;
      case EnemyKind::Armor:
        return red ? &_BosGreenRed : &_BosGreen;
      case EnemyKind::Basic:
        return red ? &_BosDefaultRed : &_BosDefault;
    }
  }
  if (_isHelp) return &_TankHelp;
  if (_isPlayer && _player &&
      GRIVDataManager::IndexSkinTankPlayer() != static_cast<int>(SKIN_TANK::TANK_LASER)) {
    switch (_player->Level()) {
      case 2:
        return &_PlayerLv2;
      case 3:
        return &_PlayerLv3;
      case 4:
        return &_PlayerLv4;
      default:
        return &_PlayerLv1;
    }
  }
  return nullptr;
}

void GRIVAnimControll::Update() {
  if (!_canUpdate) _canUpdate = _SetUp();
  if (!_canUpdate) return;
  // Movement is applied before the look, so a look that changes in the same frame restarts the
  // animation with its own track.
  _SetMove(_IsMoving());
  const Look* look = _Choose();
  if (!look) return;
  // An enemy's look follows its kind and cargo when they change; in between the tank manager may show another
  // for a moment (an armour tank's flicker when struck).
  if (_isBos && look == _shown) return;
  _shown = look;
  _Show(*look);
}

bool GRIVAnimControll::_IsMoving() {
  if (_isPlayer) return _tankManager && _tankManager->isMoving;
  // The enemy's or helper's brain; an enemy's changes with each life of the tank.
  GameObject* tank = gameObject().parent();
  auto* brain = tank ? tank->GetComponent(_brain) : nullptr;
  return brain && brain->IsMoving();
}

// The picture is written only while standing, as the running animation would overwrite it. Tracks
// are compared by name alone, so two different tracks need different names.
void GRIVAnimControll::_Show(const Look& look) {
  if (_spriterTankBos && !(_spriterTankBos->sprite() == look.picture) && !_move)
    _spriterTankBos->SetSprite(look.picture);
  if (_track.name != look.track.name) SetTrack(look.track);
}

void GRIVAnimControll::SetTrack(const SpriteAnimationClip& track) {
  _track = track;
  // A standing tank only stores the track; _SetMove plays it once the tank starts.
  if (_move && _anim) _anim->Play(_track);
}

void GRIVAnimControll::_SetMove(bool move) {
  // Acting only on a change keeps the animation from restarting every frame.
  if (move == _move) return;
  _move = move;
  if (!_anim) return;
  if (move) {
    _anim->Play(_track);
  } else {
    _anim->Stop();
    // Standing still shows the first frame.
    if (_spriterTankBos && !_track.frames.empty()) _spriterTankBos->SetSprite(_track.frames.front());
  }
}

}  // namespace orv
