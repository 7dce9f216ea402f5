/*
 * Turns a text's canvas-unit settings into a pixel style and draws it in the screen rectangle. The
 * vertical scale is made positive first, so a flipped rectangle keeps a positive font size; size
 * 24 at scale 1.5 gives 36 pixels.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"

namespace orv {

TextStyle Text::StyleAt(float pixelsPerUnit) const {
  TextStyle style;
  style.font = font ? font : (bold ? Font::DefaultBold() : Font::Default());
  style.pixelSize = fontSize * pixelsPerUnit;
  style.color = drawColor();
  style.alignment = alignment;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.outlineWidth = outlineWidth * pixelsPerUnit;
  style.outlineColor = outlineColor;
  // The outline fades with the text: alpha 0.8 under 0.5 gives 0.4.
  style.outlineColor.a *= drawColor().a;
  return style;
}

void Text::DrawGraphic(UiDrawContext& context, const RectTransform& rect) {
  if (text.empty()) return;
  context.text.Draw(context.renderer, text, rect.screenRect(), StyleAt(std::abs(rect.pixelScale().y)));
}

}  // namespace orv
