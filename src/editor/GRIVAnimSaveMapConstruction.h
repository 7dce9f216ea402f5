#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace orv {

class Text;

// The editor's waiting panel while a map file is written: a title ("SAVE DATA", "LOAD DATA") and dots that
// grow every quarter second. It covers the screen, so nothing below it can be pressed meanwhile.
class GRIVAnimSaveMapConstruction : public Component {
 public:
  static constexpr float kDotSeconds = 0.25f;

  // Set when the scene is built.
  Ref<Text> _txtAnim;
  Ref<Text> _txtTitle;

  void _ChangeTxtTitle(const std::string& title);

 protected:
  void OnEnable() override;

 private:
  Routine _Dots();
  RoutineHandle _dots;
};

}  // namespace orv
