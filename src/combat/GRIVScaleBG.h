#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class SpriteRenderer;

// Stretches the background picture over the whole view of the main camera, with a small margin.
class GRIVScaleBG : public Component {
 public:
  void ScaleBackGround();

 protected:
  void Start() override;

 private:
  Ref<SpriteRenderer> _bgGamePlay;
};

}  // namespace orv
