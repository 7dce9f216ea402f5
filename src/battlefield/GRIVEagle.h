#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class SpriteRenderer;

// The headquarters' picture: the eagle standing, or fallen once a bullet reached it.
class GRIVEagle : public Component {
 public:
  enum class EAGLE : int { LIFE = 0, DIE = 1 };

  // Set when the scene is built.
  Sprite _image_Eagle_Life;
  Sprite _image_Eagle_Die;
  Ref<SpriteRenderer> _sprite;

  void EnumEagle(EAGLE state);
  EAGLE State() const { return _enum_Eagle; }

 protected:
  void Start() override { EnumEagle(EAGLE::LIFE); }

 private:
  void UpdateUIEagle(EAGLE state);

  EAGLE _enum_Eagle = EAGLE::LIFE;
};

}  // namespace orv
