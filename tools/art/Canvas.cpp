/*
 * Implements the pixel operations that the art code draws and transforms pictures with, plus the
 * parsing and shading of colours. Pixel access goes through Get and Set, which check the bounds,
 * so the other methods can run past an edge without checks of their own. Set replaces a pixel
 * including its alpha, while Blend composes over what is there, and Draw applies Blend to a whole
 * picture. The transforms leave their source untouched and return a new canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace orv::art {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Rounds first and clamps before narrowing, so a result such as 255.4 or -3 becomes 255 or 0 and
// does not wrap around.
std::uint8_t Clamp255(float value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

std::optional<Rgba> Rgba::Parse(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 255, so the short form is opaque: "#ff8000" fills three channels and gives
  // 255, 128, 0, 255. The long form runs the loop a fourth time and overwrites the alpha.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

Rgba Rgba::Shade(float factor) const {
  // Factor 0.5 turns a channel of 100 into 50. Above 1 the distance to 255 shrinks instead: factor
  // 1.4 gives 100 + 155 × 0.4 = 162, and 2 or more gives white.
  if (factor <= 1.0f) return {Clamp255(r * factor), Clamp255(g * factor), Clamp255(b * factor), a};
  const float toWhite = factor - 1.0f;
  return {Clamp255(r + (255 - r) * toWhite), Clamp255(g + (255 - g) * toWhite),
          Clamp255(b + (255 - b) * toWhite), a};
}

Rgba Canvas::Get(int x, int y) const {
  // Outside the canvas the answer is fully transparent, which lets Outlined look at neighbours
  // beyond the edges.
  if (!Contains(x, y)) return {};
  const std::uint8_t* p = image_.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void Canvas::Set(int x, int y, Rgba colour) {
  if (!Contains(x, y)) return;
  std::uint8_t* p = image_.At(x, y);
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Canvas::Blend(int x, int y, Rgba colour) {
  if (!Contains(x, y) || colour.a == 0) return;
  if (colour.a == 255) {
    Set(x, y, colour);
    return;
  }
  const Rgba under = Get(x, y);
  const float sa = colour.a / 255.0f;
  const float da = under.a / 255.0f;
  // Cannot be zero here, because a source alpha of 0 has already returned, so the division below
  // is defined. White at alpha 90 over an opaque channel of 20 gives 90 + 20 × 0.647, which rounds
  // to 103.
  const float outA = sa + da * (1.0f - sa);
  auto channel = [&](std::uint8_t s, std::uint8_t d) {
    return Clamp255((s * sa + d * da * (1.0f - sa)) / outA);
  };
  Set(x, y,
      {channel(colour.r, under.r), channel(colour.g, under.g), channel(colour.b, under.b),
       Clamp255(outA * 255)});
}

void Canvas::FillRect(int x, int y, int width, int height, Rgba colour) {
  for (int j = y; j < y + height; ++j) {
    for (int i = x; i < x + width; ++i) Set(i, j, colour);
  }
}

void Canvas::Draw(const Canvas& source, int x, int y) {
  for (int j = 0; j < source.Height(); ++j) {
    for (int i = 0; i < source.Width(); ++i) Blend(x + i, y + j, source.Get(i, j));
  }
}

Canvas Canvas::Scaled(int factor) const {
  Canvas out(Width() * factor, Height() * factor);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, Get(x / factor, y / factor));
  }
  return out;
}

Canvas Canvas::ScaledTo(int width, int height) const {
  Canvas out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Multiplying before dividing keeps the fraction: from 2 to 3 pixels wide, columns 0, 1, 2
      // read source columns 0, 0, 1. As x stays below width, the source column stays below
      // Width().
      out.Set(x, y,
              Get(static_cast<int>(static_cast<long>(x) * Width() / width),
                  static_cast<int>(static_cast<long>(y) * Height() / height)));
    }
  }
  return out;
}

Canvas Canvas::Sliced(int width, int height, int left, int bottom, int right, int top) const {
  // Maps one output coordinate to the source along an axis with fixed ends and a stretched middle.
  auto map = [](int at, int size, int source, int low, int high) {
    if (at < low) return at;
    if (at >= size - high) return source - (size - at);
    const int middle = std::max(size - low - high, 1);
    // With source 8, size 20 and both ends 3, outputs 3 to 9 read pixel 3 and 10 to 16 read pixel
    // 4, while 17 to 19 read 5 to 7 from the far end. If the source has no middle, pixel `low` is
    // repeated.
    return low + (at - low) * std::max(source - low - high, 1) / middle;
  };
  Canvas out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows count downwards, so the top border is the low end of the vertical axis and the bottom
      // border the high end.
      out.Set(x, y, Get(map(x, width, Width(), left, right), map(y, height, Height(), top, bottom)));
    }
  }
  return out;
}

Canvas Canvas::Rotated(int turns) const {
  // Brings any count, negative ones included, into 0 to 3: -1 becomes 3, a quarter turn
  // anticlockwise.
  turns = ((turns % 4) + 4) % 4;
  if (turns == 0) return *this;
  const bool swap = turns % 2 == 1;
  Canvas out(swap ? Height() : Width(), swap ? Width() : Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      int nx = x;
      int ny = y;
      if (turns == 1) {
        nx = Height() - 1 - y;
        ny = x;
      } else if (turns == 2) {
        nx = Width() - 1 - x;
        ny = Height() - 1 - y;
      } else {
        nx = y;
        ny = Width() - 1 - x;
      }
      out.Set(nx, ny, Get(x, y));
    }
  }
  return out;
}

Canvas Canvas::MirroredX() const {
  Canvas out(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) out.Set(Width() - 1 - x, y, Get(x, y));
  }
  return out;
}

Canvas Canvas::Shifted(int dx, int dy) const {
  Canvas out(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      // The remainder of a negative number is negative in C++, so the width is added and the
      // remainder taken again: column 0 moved by -1 on a width of 8 gives -1, then 7.
      out.Set(((x + dx) % Width() + Width()) % Width(), ((y + dy) % Height() + Height()) % Height(),
              Get(x, y));
    }
  }
  return out;
}

Canvas Canvas::Outlined(Rgba colour) const {
  Canvas out = *this;
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      // Tests read this canvas and writes go to the copy, so the outline stays one pixel thick.
      // Pixels with alpha 1 to 127 neither receive the outline nor cause it, and a shape that
      // reaches the canvas edge gets no outline on that side.
      if (Get(x, y).a != 0) continue;
      bool touches = false;
      for (int j = -1; j <= 1 && !touches; ++j) {
        for (int i = -1; i <= 1 && !touches; ++i) touches = Get(x + i, y + j).a >= 128;
      }
      if (touches) out.Set(x, y, colour);
    }
  }
  return out;
}

}  // namespace orv::art
