#pragma once

#include "menus/GRIVSwitchButton.h"

namespace orv {

// The sound switch button.
class GRIVSound : public GRIVSwitchButton {
 public:
  void SwitchButtonSound();

 protected:
  bool _IsOn() const override;
};

}  // namespace orv
