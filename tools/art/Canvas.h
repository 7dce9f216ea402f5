#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/codec/RgbaImage.h"

namespace orv::art {

// One pixel colour, straight alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Rgba> Parse(std::string_view text);
  // Channels scaled towards black (factor < 1) or white (factor > 1); alpha kept.
  Rgba Shade(float factor) const;
  Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// A picture being drawn: pixel writes outside the canvas are ignored, so shapes may overhang its edges.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) : image_(width, height) {}

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba colour);
  // Source-over blending of one pixel.
  void Blend(int x, int y, Rgba colour);
  void FillRect(int x, int y, int width, int height, Rgba colour);
  // Draws another canvas over this one with its top-left corner at (x, y).
  void Draw(const Canvas& source, int x, int y);

  // Every pixel repeated factor × factor times.
  Canvas Scaled(int factor) const;
  // Nearest-neighbour resize, as the renderer draws sprites.
  Canvas ScaledTo(int width, int height) const;
  // Nine-slice resize: corners kept, edges stretched along their length, the middle stretched both ways.
  // Borders are left, bottom, right, top.
  Canvas Sliced(int width, int height, int left, int bottom, int right, int top) const;
  // Turned clockwise by a quarter turn `turns` times.
  Canvas Rotated(int turns) const;
  Canvas MirroredX() const;
  // Moved with wrap-around, so a seamless tile stays seamless.
  Canvas Shifted(int dx, int dy) const;
  // Transparent pixels that touch an opaque one (also diagonally) take `colour`.
  Canvas Outlined(Rgba colour) const;

  const RgbaImage& Image() const { return image_; }
  bool operator==(const Canvas&) const = default;

 private:
  RgbaImage image_;
};

}  // namespace orv::art
