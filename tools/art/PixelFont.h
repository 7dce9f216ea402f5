#pragma once

#include <string_view>

#include "Canvas.h"

namespace orv::art {

// A small 5 × 7 pixel font of our own (capitals, digits and a few signs; lower case draws as capitals) for
// labels on contact sheets and for lettering drawn into sprites.
class PixelFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = 6;

  static int TextWidth(std::string_view text, int scale = 1);
  // Draws the text with its top-left corner at (x, y); unknown characters draw as blanks.
  static void Draw(Canvas& canvas, std::string_view text, int x, int y, Rgba colour, int scale = 1);
  // True when the glyph of `c` has its pixel (column, row) set.
  static bool Pixel(char c, int column, int row);
};

}  // namespace orv::art
