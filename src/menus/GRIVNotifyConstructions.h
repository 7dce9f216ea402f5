#pragma once

#include <string>

#include "editor/GRIVConstructionNotify.h"

namespace orv {

// The selection screen's notice for the own maps ("Buy Slot Save Completed.", "Not enough gold!").
class GRIVNotifyConstructions : public GRIVConstructionNotify {
 public:
  void ShowNotify(const std::string& txtNotify) { _ShowNotify(txtNotify); }
  void CannelPopupNotify() { gameObject().SetActive(false); }
};

}  // namespace orv
