#pragma once

#include <cstdint>
#include <memory>

#include "platform/codec/RgbaImage.h"

namespace orv {

// An immutable picture that renderers draw from. Renderers upload it on first use and keep their copy until
// the texture is gone, so a texture may be shared freely (sprites of one sheet share theirs).
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static std::shared_ptr<const Texture> Create(RgbaImage pixels);

  explicit Texture(RgbaImage pixels);
  const RgbaImage& pixels() const { return pixels_; }
  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  // Unique for the process: renderers key their uploaded copies by it.
  std::uint64_t id() const { return id_; }

 private:
  RgbaImage pixels_;
  std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace orv
