/*
 * Draws a sprite into its rectangle by the chosen type, or fills the rectangle when there is no
 * sprite. Sliced and Filled draw and return by themselves; a sliced image whose sprite has no
 * borders goes on to the simple path.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace orv {

void Image::SetNativeSize() {
  auto* rect = rectTransform();
  if (rect && sprite_)
    rect->sizeDelta = {static_cast<float>(sprite_.rect.w), static_cast<float>(sprite_.rect.h)};
}

void Image::DrawGraphic(UiDrawContext& context, const RectTransform& rect) {
  const Color tint = drawColor();
  ScreenRect dest = rect.screenRect();
  if (tint.a <= 0 || dest.w <= 0 || dest.h <= 0) return;
  if (!sprite_) {
    context.renderer.FillRect(dest, tint);
    return;
  }
  switch (type) {
    case Type::Sliced:
      if (sprite_.border.any()) {
        context.renderer.DrawSliced(sprite_, dest, std::abs(rect.pixelScale().x), tint);
        return;
      }
      break;
    case Type::Filled: {
      const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
      PixelRect source = sprite_.rect;
      // Rounded to whole source pixels: 101 pixels at 0.5 become 51, and 10 at 0.04 become 0,
      // which draws nothing.
      source.w = static_cast<int>(source.w * fill + 0.5f);
      dest.w *= fill;
      if (source.w > 0) context.renderer.DrawRegion(*sprite_.texture, source, dest, tint);
      return;
    }
    case Type::Simple:
      break;
  }
  if ((preserveAspect || coverRect) && sprite_.rect.w > 0 && sprite_.rect.h > 0) {
    const float wide = dest.w / sprite_.rect.w;
    const float tall = dest.h / sprite_.rect.h;
    // A 100 × 50 sprite in a 200 × 200 rectangle has ratios 2 and 4: fitting gives 200 × 100,
    // covering 400 × 200, both centred below.
    const float scale = coverRect ? std::max(wide, tall) : std::min(wide, tall);
    const float w = sprite_.rect.w * scale;
    const float h = sprite_.rect.h * scale;
    dest = {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
  }
  SpriteDraw how;
  how.dest = dest;
  how.tint = tint;
  context.renderer.Draw(sprite_, how);
}

}  // namespace orv
