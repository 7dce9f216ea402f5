#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace orv {

class Image;
class Text;

// The promotion popup: one promoted game's picture, name and description, and a download button that opens
// the game's store link (http and https links only).
class GRIVPromotion : public Component {
 public:
  // Set when the scene is built.
  Ref<GameObject> _promotionPopup;
  Ref<Image> _iconGameImage;
  Ref<Text> _nameGameText;
  Ref<Text> _descriptionText;

  void UpdateInfoPromotion(Sprite sprite, const std::string& nameGame, const std::string& description,
                           const std::string& linkDownload);
  void Show(bool value);
  void PressButtonDownLoad();

 private:
  void _PlaySound();

  std::string _linkDown;
};

}  // namespace orv
