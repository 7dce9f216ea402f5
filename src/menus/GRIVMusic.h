#pragma once

#include "menus/GRIVSwitchButton.h"

namespace orv {

// The music switch button.
class GRIVMusic : public GRIVSwitchButton {
 public:
  void SwitchButtonMusic();

 protected:
  bool _IsOn() const override;
};

}  // namespace orv
