#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The message of the lives popup, chosen each time the popup shows.
class TankPnlNotifyLife : public Component {
 public:
  static constexpr std::string_view kNotEnough = "Not enough life!";
  static constexpr std::string_view kFull = "Life is full!";

  // Set when the scene is built.
  Ref<Text> _txtNotify;

 protected:
  void OnEnable() override;
};

}  // namespace orv
