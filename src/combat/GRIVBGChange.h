#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class SpriteRenderer;

// Shows the background theme the player chose in the shop.
class GRIVBGChange : public Component {
 public:
  // Set when the scene is built.
  Sprite _bgGrass;
  Sprite _bgBrow;
  Sprite _bgPurple;
  Sprite _bgBlack;

  void ChangeBg();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Ref<SpriteRenderer> _spr;
};

}  // namespace orv
