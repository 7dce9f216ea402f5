#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteHolder.h"
#include "platform/render/Tintable.h"
#include "platform/render/WorldRenderable.h"

namespace orv {

// Shows a sprite at its object's position, turned and scaled with the object, its pivot on the position.
class SpriteRenderer : public WorldRenderable, public SpriteHolder, public Tintable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite, int order = 0) : sprite_(std::move(sprite)) { sortingOrder = order; }

  const Sprite& sprite() const override { return sprite_; }
  void SetSprite(Sprite sprite) override { sprite_ = std::move(sprite); }
  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  bool flipX = false;
  bool flipY = false;

  // The world box around the sprite as drawn (scaled, turned); zero size without a sprite.
  Bounds bounds() const;

  void Draw(const Camera& camera, Renderer& renderer) const override;

 private:
  Sprite sprite_;
  Color color_ = Color::White();
};

}  // namespace orv
