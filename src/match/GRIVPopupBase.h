#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Animator;

// A popup panel: its content object is shown and hidden as a whole.
class GRIVPopupBase : public Component {
 public:
  // Set when the scene is built.
  Ref<Animator> _animator;
  Ref<GameObject> _content;
  Ref<GameObject> _backGround;

  void Show(bool shown);
};

}  // namespace orv
