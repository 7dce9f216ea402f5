#pragma once

#include "platform/core/Component.h"

namespace orv {

// Makes a pick-up blink (its picture fades out and in, 0.25 s each way) and removes it 30 s after it
// appeared.
class GRIVShowOffItem : public Component {
 public:
  Color HighColor{1, 1, 1, 1};
  Color LowColor{1, 1, 1, 1.0f / 255.0f};

  static constexpr float kBlinkSeconds = 0.25f;
  static constexpr float kLifeSeconds = 30;

 protected:
  void Start() override;

 private:
  void _Fade(Color from, Color to);
};

}  // namespace orv
