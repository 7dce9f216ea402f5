// Any text as a sprite sheet's atlas over a fixed picture: nothing may crash, and every sprite the sheet
// keeps lies inside the picture, every animation frame is one of its sprites.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/codec/RgbaImage.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (orv::Log::SetConsoleLevel(orv::Log::Level::Error), true);
  (void)quiet;
  static const orv::TexturePtr texture = orv::Texture::Create(orv::RgbaImage(64, 32));
  const std::string_view atlas(reinterpret_cast<const char*>(data), size);
  const auto sheet = orv::SpriteSheet::Create("fuzz", texture, atlas);
  if (!sheet) return 0;
  for (const auto& [name, sprite] : sheet->sprites()) {
    const orv::PixelRect& r = sprite.rect;
    if (r.x < 0 || r.y < 0 || r.w < 0 || r.h < 0 || r.x > texture->width() - r.w ||
        r.y > texture->height() - r.h)
      std::abort();
  }
  for (const auto& [name, clip] : sheet->animations()) {
    for (const auto& frame : clip.frames) {
      if (frame.texture != texture) std::abort();
    }
  }
  return 0;
}
