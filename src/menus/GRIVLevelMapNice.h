#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace orv {

class GRIVButtonLevel;
class GRIVGameMenuManager;
class ScrollView;

// The list of the 17 picture maps on the selection screen: one button each, made from a template, with the
// map's picture, name and stars. Pressing one checks for a life, records the picture-map mode and the map in
// the profile and loads the battle scene. The steps that fill the list are overridden by the own-map list.
class GRIVLevelMapNice : public Component {
 public:
  static constexpr int kCountMap = 17;

  // Set when the scene is built. The template's root carries a GRIVButtonLevel.
  Template btnLevels;
  std::vector<Sprite> lsSprites;
  Ref<GRIVGameMenuManager> menuManager;
  float pixelWidthButton = 250;
  Ref<ScrollView> scrollView;

  int countMap = kCountMap;

  // Asks for a life, then records the mode and map `number` and loads the battle scene.
  void _PlayLevels(int number);
  bool isLoading() const { return _isLoad; }

 protected:
  // Runs the steps in this order.
  void Awake() override;
  virtual void _SetCountMap();
  // One button per map from the template, each set up by _InitButtonLevels; then the content's width.
  virtual void _InitInfoButtons();
  virtual void _InitButtonLevels(GRIVButtonLevel& button, int index);
  virtual void _ModePlayAndLevels(int number);
  virtual void _EnabledRectMap();
  // Makes the scroll content wide enough for `count` cells.
  void _SizeContent(int count);

 private:
  bool _isLoad = false;
};

}  // namespace orv
