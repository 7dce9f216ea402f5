#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Button;
class GRIVStarButtonLevels;
class Image;
class Text;

// One button of the picture-map list: its picture, name, button and stars.
class GRIVButtonLevel : public Component {
 public:
  // Set by the button's template.
  Ref<orv::Image> Image;
  Ref<orv::Text> Text;
  Ref<orv::Button> Button;
  Ref<GRIVStarButtonLevels> StarLevel;
};

}  // namespace orv
