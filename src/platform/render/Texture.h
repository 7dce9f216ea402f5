#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/codec/RgbaImage.h"

namespace orv {

// An immutable picture that renderers draw from. Renderers upload it on first use and keep their copy until
// the texture is gone, so a texture may be shared freely (sprites of one sheet share theirs).
//
// A texture may also be made from its size and a decoder: the pixels are made the first time they are asked
// for, so a picture that nothing draws (a headless run, a screen not opened yet) costs no decoding. Any
// thread may ask; the decoder runs once. A decoder that fails leaves the texture without pixels, and
// renderers draw nothing from it.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Decoder = std::function<std::optional<RgbaImage>()>;

  static std::shared_ptr<const Texture> Create(RgbaImage pixels);
  static std::shared_ptr<const Texture> CreateDecodedOnUse(int width, int height, Decoder decode);

  explicit Texture(RgbaImage pixels);
  Texture(int width, int height, Decoder decode);

  // Decodes first where the texture was made from a decoder and has not been yet.
  const RgbaImage& pixels() const;
  bool decoded() const { return decoded_.load(std::memory_order_acquire); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the process: renderers key their uploaded copies by it.
  std::uint64_t id() const { return id_; }

 private:
  void DecodeOnce() const;

  int width_;
  int height_;
  std::uint64_t id_;
  mutable RgbaImage pixels_;
  mutable Decoder decode_;
  mutable std::once_flag decodeOnce_;
  mutable std::atomic<bool> decoded_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace orv
