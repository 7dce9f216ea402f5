#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The controls, over the first battle of a profile: the battle's keys, or the pad's buttons when the pad was
// used last. Any key, pad button or tap dismisses it for good; the key still does what it does in battle.
// It takes no taps and holds no focus, so the battle under it runs as usual.
class GRIVControlsHint : public Component {
 public:
  // Set when the scene is built.
  Ref<Text> _txtControls;
  Ref<Text> _txtDismiss;

  bool forPad() const { return _forPad; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void _Fill();

  bool _forPad = false;
};

}  // namespace orv
