#pragma once

#include "platform/render/Sprite.h"
#include "platform/render/SpriteHolder.h"
#include "platform/ui/Graphic.h"

namespace orv {

// A UI picture: its sprite over the rectangle (a plain tinted rectangle without one).
//   Simple  stretched over the rectangle (preserveAspect fits it inside instead, coverRect covers it whole
//           at the picture's own shape, the overflow cut off evenly: backgrounds for any window shape)
//   Sliced  nine-slice by the sprite's borders, borders at one sprite pixel per canvas unit
//   Filled  only the left fillAmount of the picture (bars)
class Image : public Graphic, public SpriteHolder {
 public:
  enum class Type { Simple, Sliced, Filled };

  Image() = default;
  explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& sprite() const override { return sprite_; }
  void SetSprite(Sprite sprite) override { sprite_ = std::move(sprite); }

  Type type = Type::Simple;
  bool preserveAspect = false;
  bool coverRect = false;
  float fillAmount = 1;

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void DrawGraphic(UiDrawContext& context, const RectTransform& rect) override;

 private:
  Sprite sprite_;
};

}  // namespace orv
