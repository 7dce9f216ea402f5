#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Vector.h"

namespace orv {

// A picture in memory: width × height pixels of 8-bit RGBA, rows from the top. Decodes and encodes PNG.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = Color::Clear());

  // Decodes a PNG (or any format SDL_image reads); nullopt, with a log line, when the bytes are no picture.
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);
  std::vector<std::uint8_t> EncodePng() const;
  bool SavePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // RGBA bytes of one pixel; reads outside the picture give transparent black.
  std::uint32_t PixelRgba(int x, int y) const;
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void FillRect(int x, int y, int w, int h, Color color);
  // Copies another picture in with its top-left corner at (x, y), clipped to this one.
  void Blit(const Bitmap& source, int x, int y);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace orv
