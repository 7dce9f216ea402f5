/*
 * Paints discs, rings, bevelled boxes and round buttons pixel by pixel, testing the pixel's centre
 * (x + 0.5, y + 0.5) against the shape. There is no smoothing: a pixel is in or out. Boxes choose
 * one colour per pixel, while round buttons stack discs, so there the order of painting decides
 * what shows.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace orv::art {
namespace {

// Whether pixel (x, y) lies inside a w × h box whose corners are rounded with radius r.
bool InsideRounded(int x, int y, int w, int h, int r) {
  // The nearest point at least r from every side; only near a corner does it differ in both axes.
  // For a 10 × 10 box with r = 4, pixel (0, 0) gives 3.5² + 3.5² = 24.5 > 16, outside, and (1, 1)
  // gives 12.5, inside. Needs w and h of at least 2r, or the clamp's bounds cross.
  const float cx = std::clamp(x + 0.5f, static_cast<float>(r), static_cast<float>(w - r));
  const float cy = std::clamp(y + 0.5f, static_cast<float>(r), static_cast<float>(h - r));
  const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
  return dx * dx + dy * dy <= static_cast<float>(r * r);
}

}  // namespace

void FillDisc(Canvas& canvas, float cx, float cy, float radius, Rgba colour) {
  // An inner radius of 0 would drop a pixel whose centre is exactly (cx, cy), as the ring excludes
  // its inner bound.
  FillRing(canvas, cx, cy, -1.0f, radius, colour);
}

void FillRing(Canvas& canvas, float cx, float cy, float inner, float outer, Rgba colour) {
  for (int y = static_cast<int>(cy - outer) - 1; y <= static_cast<int>(cy + outer) + 1; ++y) {
    for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d <= outer && d > inner) canvas.Blend(x, y, colour);
    }
  }
}

Canvas DrawBox(int width, int height, const BoxStyle& style) {
  Canvas box(width, height);
  const int r = style.radius;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!InsideRounded(x, y, width, height, r + 1)) continue;
      const bool inner = InsideRounded(x - 2, y - 2, width - 4, height - 4, std::max(r - 1, 0)) && x >= 2 &&
                         y >= 2 && x < width - 2 && y < height - 2;
      Rgba colour = style.edge;
      if (inner) {
        // Counts up from the last row inside the 2-pixel edge. At height 20 and lipHeight 3, rows
        // 15 to 17 are lip, 2 and 3 light, 4 to 14 face.
        const int fromBottom = height - 3 - y;
        colour = fromBottom < style.lipHeight ? style.lip : (y < 4 ? style.light : style.face);
      }
      box.Set(x, y, colour);
    }
  }
  return box;
}

Canvas DrawRoundButton(int size, Rgba edge, Rgba face, Rgba light, Rgba lip) {
  Canvas button(size, size);
  const float c = size / 2.0f;
  FillDisc(button, c, c, c, edge);
  FillDisc(button, c, c, c - 2.0f, lip);
  // Raised by 2 and smaller by 1 than the lip's disc, so the lip shows as a crescent 3 pixels deep
  // at the bottom.
  FillDisc(button, c, c - 2.0f, c - 3.0f, face);
  FillRing(button, c, c - 2.0f, c - 5.5f, c - 3.0f, light.WithAlpha(140));
  return button;
}

}  // namespace orv::art
