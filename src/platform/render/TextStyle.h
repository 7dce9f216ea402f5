#pragma once

#include "platform/core/Vector.h"
#include "platform/render/Font.h"

namespace orv {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  FontPtr font;          // none: Font::Default()
  float pixelSize = 24;  // em size in output pixels
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;        // break lines that are wider than the rectangle at spaces
  float lineSpacing = 1;   // times the font's line height
  float outlineWidth = 0;  // output pixels; 0 draws no outline
  Color outlineColor = Color::Black();
};

}  // namespace orv
