#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;

// The products page's button that plays a rewarded video for gold.
class GRIVWatchVideo : public Component {
 public:
  Ref<Button> _btnWatch;
};

}  // namespace orv
