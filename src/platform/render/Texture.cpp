#include "platform/render/Texture.h"

#include "platform/core/Log.h"

namespace orv {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

std::shared_ptr<const Texture> Texture::Create(RgbaImage pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

std::shared_ptr<const Texture> Texture::CreateDecodedOnUse(int width, int height, Decoder decode) {
  return std::make_shared<Texture>(width, height, std::move(decode));
}

Texture::Texture(RgbaImage pixels)
    : width_(pixels.width),
      height_(pixels.height),
      id_(nextTextureId++),
      pixels_(std::move(pixels)),
      decoded_(true) {}

Texture::Texture(int width, int height, Decoder decode)
    : width_(width), height_(height), id_(nextTextureId++), decode_(std::move(decode)), decoded_(false) {}

const RgbaImage& Texture::pixels() const {
  if (!decoded()) std::call_once(decodeOnce_, [this] { DecodeOnce(); });
  return pixels_;
}

void Texture::DecodeOnce() const {
  auto image = decode_ ? decode_() : std::nullopt;
  // What it was made from is not needed any more.
  decode_ = nullptr;
  // Sprites were cut by the size given, so pixels of another size would be cut wrongly.
  if (image && (image->width != width_ || image->height != height_ || !image->Consistent())) {
    Log::Warn() << "texture: decoded " << image->width << " x " << image->height << " pixels where " << width_
                << " x " << height_ << " were announced; drawing nothing";
    image.reset();
  }
  if (image) pixels_ = std::move(*image);
  decoded_.store(true, std::memory_order_release);
}

}  // namespace orv
