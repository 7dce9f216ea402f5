#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace orv {

class Text;

// The editor's notice ("Save complete!", "Not enough gold!"): shown for a second and a half.
class GRIVConstructionNotify : public Component {
 public:
  static constexpr float kShowSeconds = 1.5f;

  // Set when the scene is built.
  Ref<Text> _txtNotify;

  void _ShowNotify(const std::string& txtNotify);

 private:
  Routine _HideLater();
  RoutineHandle _hide;
};

}  // namespace orv
