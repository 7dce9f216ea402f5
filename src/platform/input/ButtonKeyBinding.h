#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Key.h"

namespace orv {

// Presses the Button on its object from keys and controller buttons, as a pointer would: down presses it, up
// releases it and clicks. The fire button takes Space, Enter and the pad's A.
class ButtonKeyBinding : public Component {
 public:
  ButtonKeyBinding() = default;
  ButtonKeyBinding(std::vector<Key> keyList, std::vector<PadButton> padList)
      : keys(std::move(keyList)), padButtons(std::move(padList)) {}

  std::vector<Key> keys{Key::Space, Key::Enter};
  std::vector<PadButton> padButtons{PadButton::A};

 protected:
  void Update() override;
};

}  // namespace orv
