#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Key.h"

namespace orv {

class Button;
class InputSystem;

// Presses the Button on its object from keys and controller buttons, as a pointer would: down presses it, up
// releases it and clicks. The keys are those of the input action `action` when it names one that is bound,
// else `keys`; the fire button takes Space, Enter and the pad's A. While a popup is open (see BackStack) the
// keys belong to the popup and press nothing here.
class ButtonKeyBinding : public Component {
 public:
  ButtonKeyBinding() = default;
  ButtonKeyBinding(std::vector<Key> keyList, std::vector<PadButton> padList)
      : keys(std::move(keyList)), padButtons(std::move(padList)) {}

  std::string action;
  std::vector<Key> keys{Key::Space, Key::Enter};
  std::vector<PadButton> padButtons{PadButton::A};

 protected:
  void Update() override;

 private:
  // The keys bound to `action`, looked up again only when the action or the bindings changed.
  const std::vector<Key>& ActionKeys(const InputSystem& input);

  Ref<Button> button_;
  const InputSystem* boundInput_ = nullptr;
  std::uint64_t boundVersion_ = 0;
  std::string boundAction_;
  const std::vector<Key>* bound_ = nullptr;
};

}  // namespace orv
