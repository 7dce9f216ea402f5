#pragma once

#include <string>

#include "platform/render/Font.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace orv {

// A UI text: UTF-8, '\n' breaks lines, long lines wrap at spaces (unless wrap is off), aligned in the
// rectangle; sizes are canvas units. Without a font it uses the default (bold: the default bold one).
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  explicit Text(std::string value) : Text() { text = std::move(value); }

  std::string text;
  FontPtr font;
  bool bold = false;
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  void SetText(std::string value) { text = std::move(value); }
  // The style as drawn at this many output pixels per canvas unit.
  TextStyle StyleAt(float pixelsPerUnit) const;

  void DrawGraphic(UiDrawContext& context, const RectTransform& rect) override;
};

}  // namespace orv
