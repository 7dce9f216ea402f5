#include "platform/render/Texture.h"

#include <atomic>

namespace orv {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

std::shared_ptr<const Texture> Texture::Create(RgbaImage pixels) {
  return std::make_shared<Texture>(std::move(pixels));
}

Texture::Texture(RgbaImage pixels) : pixels_(std::move(pixels)), id_(nextTextureId++) {}

}  // namespace orv
