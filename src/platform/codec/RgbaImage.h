#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

// A picture as plain pixels: rows from the top, four bytes per pixel in the order R, G, B, A (straight
// alpha).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  // True when the buffer holds exactly width × height pixels.
  bool Consistent() const {
    return width >= 0 && height >= 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
  }
  std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }

  bool operator==(const RgbaImage&) const = default;
};

}  // namespace orv
