#include "platform/render/Texture.h"

#include <atomic>

namespace orv {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

std::shared_ptr<const Texture> Texture::Create(Bitmap pixels) { return std::make_shared<Texture>(std::move(pixels)); }

Texture::Texture(Bitmap pixels) : pixels_(std::move(pixels)), id_(nextTextureId++) {}

}  // namespace orv
