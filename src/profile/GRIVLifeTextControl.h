#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class Text;

// The life display: "3/5" (red at one life or none) and, while lives are missing, the time until the next one
// comes back as "mm:ss".
class GRIVLifeTextControl : public Component {
 public:
  // Set when the scene is built.
  Ref<Text> _txtLife;
  Ref<Text> _txtTime;

  void ChangeTextLife(int life);
  // The countdown text of t seconds.
  static std::string FormatTime(int seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void _ShowCountdown(bool shown);
  // Hides the countdown at full lives, else shows the time left of the running period.
  void _UpdateCountdown();

  int _life = 0;
};

}  // namespace orv
