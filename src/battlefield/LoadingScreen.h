#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orv {

class GRIVLoadingGame;
class Image;

// What the start-up scene shows on its canvas while the menu loads: the background, the intro picture and the
// loading bar, whose fill grows with the start-up component's progress. The pictures come from the content
// packs, which open only when the scene starts, so they are put in place here at Start. With broken packs the
// screen hides itself and leaves the pack error screen alone.
class LoadingScreen : public Component {
 public:
  // Set when the scene is built.
  Ref<GRIVLoadingGame> loading;
  Ref<Image> background;
  Ref<Image> intro;
  Ref<Image> barBack;
  Ref<Image> barFill;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _fullWidth = 0;
};

}  // namespace orv
