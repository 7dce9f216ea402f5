#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace orv {

class GRIVGameMenuManager;
class ScrollView;

// The list of the 17 picture maps on the selection screen: one button each, made from a template, with the
// map's picture, name and stars. Pressing one checks for a life, records the picture-map mode and the map in
// the profile and loads the battle scene.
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

  void _PlayLevels(int number);
  bool isLoading() const { return _isLoad; }

 protected:
  void Awake() override;

 private:
  void _SetCountMap();
  void _InitButtonLevels();
  void _EnabledRectMap();

  bool _isLoad = false;
};

}  // namespace orv
